/*
 * Builds the generate dialog, checks its fields, and either draws a plain maze at once or searches
 * candidate levels on a worker thread while a local event loop keeps the window responsive. While
 * a search runs, Zastavit_ and Smycka_ point at locals of Prohledej. Rejecting the progress
 * dialog, or closing the main dialog, sets that stop flag and quits the loop. The document changes
 * only after a search has finished: a whole new maze goes in through NovyObsah, and scouts drawn
 * into the open maze become one undo step through Proved.
 */
#include "ui/Generovani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <random>

#include "maze/Generator.h"
#include "platform/widgets/Dialogs.h"

namespace orvela {

namespace {

// The order matches the combo box entries; the index is clamped to 0..4 when one is picked.
constexpr TAlgoritmus Algoritmy[] = {TAlgoritmus::Wilson, TAlgoritmus::Backtracker,
                                     TAlgoritmus::Prim, TAlgoritmus::Kruskal,
                                     TAlgoritmus::Division};

void Warn(const QString& Text) {
  platform::ApplicationMessageBox(Text, TF_Generovani::tr("Varovani"), platform::MB_ICONWARNING);
}

std::optional<int> Rozmer(const QLineEdit& Edit) {
  bool Ok = false;
  const int N = Edit.text().toInt(&Ok);
  // Text that is not a number, or a number outside 1..MaxRozmer, gives nullopt; "0" and "abc" both
  // fail.
  return (Ok && N >= 1 && N <= MaxRozmer) ? std::optional<int>(N) : std::nullopt;
}

QSpinBox* MakeSpin(QWidget* Parent, const char* Name, int Min, int Max, int Value) {
  auto* Spin = new QSpinBox(Parent);
  Spin->setObjectName(QString::fromLatin1(Name));
  Spin->setRange(Min, Max);
  Spin->setValue(Value);
  return Spin;
}

// The progress shown once a search takes this long, and how often it is brought up to date.
constexpr int ZobrazitPoMs = 250;
constexpr int ObnovitPoMs = 50;

QString TextPrubehu(std::int32_t Pokusu) {
  return TF_Generovani::tr("Generuji... %n pokusu", nullptr, Pokusu);
}

}  // namespace

std::uint64_t NoveSemeno() {
  std::random_device Nahoda;
  // The shift binds tighter than ^, so the first 32-bit draw fills the high half and the second is
  // XORed into the low half. The clock's tick count is then XORed over the whole.
  return (static_cast<std::uint64_t>(Nahoda()) << 32 ^ Nahoda()) ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

TF_Generovani::TF_Generovani(TDokument& Dokument, QWidget* Parent)
    : QDialog(Parent), Dokument_(Dokument) {
  setObjectName(QStringLiteral("F_Generovani"));
  setModal(true);
  auto* Form = new QFormLayout(this);
  E_X = new QLineEdit(QStringLiteral("41"), this);
  E_X->setObjectName(QStringLiteral("E_X"));
  E_Y = new QLineEdit(QStringLiteral("41"), this);
  E_Y->setObjectName(QStringLiteral("E_Y"));
  CB_Algoritmus = new QComboBox(this);
  CB_Algoritmus->setObjectName(QStringLiteral("CB_Algoritmus"));
  for (const TAlgoritmus A : Algoritmy) {
    const std::string_view Jmeno = NameOfAlgoritmus(A);
    CB_Algoritmus->addItem(QString::fromLatin1(Jmeno.data(), static_cast<qsizetype>(Jmeno.size())));
  }
  SE_Braid = MakeSpin(this, "SE_Braid", 0, 100, 0);
  SE_Zvedu = MakeSpin(this, "SE_Zvedu", 0, MaxZvedu, 0);
  SE_MinZdrzeni = MakeSpin(this, "SE_MinZdrzeni", 0, MaxBodu, 0);
  E_Seed = new QLineEdit(this);
  E_Seed->setObjectName(QStringLiteral("E_Seed"));
  // Twenty digits can still exceed the uint64 range, so 99999999999999999999 passes this validator
  // but fails toULongLong and gets the "Neplatny seed!" warning.
  E_Seed->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), E_Seed));
  for (QWidget* Pole : {static_cast<QWidget*>(E_X), static_cast<QWidget*>(E_Y),
                        static_cast<QWidget*>(CB_Algoritmus), static_cast<QWidget*>(SE_Braid),
                        static_cast<QWidget*>(SE_Zvedu), static_cast<QWidget*>(SE_MinZdrzeni),
                        static_cast<QWidget*>(E_Seed)}) {
    // The caption, set in RetranslateUi, names its field for a screen reader too.
    auto* Popis = new QLabel(this);
    Popis->setBuddy(Pole);
    Form->addRow(Popis, Pole);
  }
  CHB_JenZvedy = new QCheckBox(this);
  CHB_JenZvedy->setObjectName(QStringLiteral("CHB_JenZvedy"));
  CHB_PonechatZvedy = new QCheckBox(this);
  CHB_PonechatZvedy->setObjectName(QStringLiteral("CHB_PonechatZvedy"));
  // Enabled only while "Jen zvedy" is checked, by the toggled handler below.
  CHB_PonechatZvedy->setEnabled(false);
  Form->addRow(CHB_JenZvedy);
  Form->addRow(CHB_PonechatZvedy);
  // Scouts into the open maze keep its size and walls: the fields that make a maze are not used.
  connect(CHB_JenZvedy, &QCheckBox::toggled, this, [this](bool Jen) {
    for (QWidget* W : {static_cast<QWidget*>(E_X), static_cast<QWidget*>(E_Y),
                       static_cast<QWidget*>(CB_Algoritmus), static_cast<QWidget*>(SE_Braid)}) {
      W->setEnabled(!Jen);
    }
    CHB_PonechatZvedy->setEnabled(Jen);
  });
  auto* Tlacitka = new QHBoxLayout;
  B_Generovat = new QPushButton(this);
  B_Generovat->setObjectName(QStringLiteral("B_Generovat"));
  B_Storno = new QPushButton(this);
  B_Storno->setObjectName(QStringLiteral("B_Storno"));
  Tlacitka->addWidget(B_Generovat);
  Tlacitka->addWidget(B_Storno);
  Form->addRow(Tlacitka);
  connect(B_Generovat, &QPushButton::clicked, this, [this] { B_GenerovatClick(); });
  connect(B_Storno, &QPushButton::clicked, this, &QDialog::reject);

  // A child window-modal dialog that stays hidden until a search has run for ZobrazitPoMs.
  F_Prubeh = new QDialog(this);
  F_Prubeh->setObjectName(QStringLiteral("F_Prubeh"));
  F_Prubeh->setWindowModality(Qt::WindowModal);
  auto* Sloupec = new QVBoxLayout(F_Prubeh);
  L_Prubeh = new QLabel(TextPrubehu(0), F_Prubeh);
  L_Prubeh->setObjectName(QStringLiteral("L_Prubeh"));
  PB_Prubeh = new QProgressBar(F_Prubeh);
  PB_Prubeh->setObjectName(QStringLiteral("PB_Prubeh"));
  PB_Prubeh->setRange(0, Pokusu);
  B_Zastavit = new QPushButton(F_Prubeh);
  B_Zastavit->setObjectName(QStringLiteral("B_Zastavit"));
  Sloupec->addWidget(L_Prubeh);
  Sloupec->addWidget(PB_Prubeh);
  Sloupec->addWidget(B_Zastavit, 0, Qt::AlignRight);
  connect(B_Zastavit, &QPushButton::clicked, F_Prubeh, &QDialog::reject);
  // Storno, Escape or closing the progress stops the search.
  connect(F_Prubeh, &QDialog::rejected, this, [this] {
    // Acts only while a search runs. The worker sees the flag at its next candidate boundary, and
    // quitting the loop lets Prohledej go on to wait for it.
    if (Zastavit_ != nullptr) {
      Zastavit_->store(true);
      Smycka_->quit();
    }
  });
  RetranslateUi();
}

void TF_Generovani::RetranslateUi() {
  setWindowTitle(tr("Generovat bludiste"));
  E_Seed->setPlaceholderText(tr("nove"));
  const struct {
    QWidget* Pole;
    QString Popis;
  } Radky[] = {
      {E_X, tr("Sirka:")},
      {E_Y, tr("Vyska:")},
      {CB_Algoritmus, tr("Algoritmus:")},
      {SE_Braid, tr("Propojeni slepych ulicek (%):")},
      {SE_Zvedu, tr("Zvedu:")},
      {SE_MinZdrzeni, tr("Nejmensi zdrzeni:")},
      {E_Seed, tr("Seed:")},
  };
  // This relies on the layout being the QFormLayout made in the constructor.
  auto* Form = static_cast<QFormLayout*>(layout());
  for (const auto& R : Radky) {
    if (auto* Label = qobject_cast<QLabel*>(Form->labelForField(R.Pole))) {
      Label->setText(R.Popis);
    }
  }
  CHB_JenZvedy->setText(tr("Jen zvedy do tohoto bludiste"));
  CHB_PonechatZvedy->setText(tr("Ponechat jeho zvedy"));
  B_Generovat->setText(tr("Generovat"));
  B_Storno->setText(tr("Storno"));
  F_Prubeh->setWindowTitle(tr("Generovat bludiste"));
  B_Zastavit->setText(tr("Storno"));
}

void TF_Generovani::changeEvent(QEvent* Event) {
  QDialog::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
  }
}

void TF_Generovani::done(int Vysledek) {
  // The search ends the same way as on Storno before the dialog closes.
  if (Zastavit_ != nullptr) {
    Zastavit_->store(true);
    Smycka_->quit();
  }
  QDialog::done(Vysledek);
}

std::optional<TUroven> TF_Generovani::Prohledej(
    const std::function<TUroven(std::int32_t)>& Kandidat) {
  // The thread captures all of these locals by reference, so it is joined at Vlakno->wait() before
  // they go out of scope.
  std::atomic<bool> Zastavit{false};
  std::atomic<std::int32_t> Nakresleno{0};
  TUroven U;
  bool Dokonceno = false;  // the thread ended by a result or after the last candidate
  const std::unique_ptr<QThread> Vlakno(QThread::create([&] {
    for (std::int32_t k = 0; k < Pokusu; ++k) {
      // The stop is checked only between candidates; a candidate being drawn runs to its end.
      if (Zastavit.load()) {
        return;
      }
      // U is written only by the worker and read here only after wait, while Nakresleno is atomic
      // for the timer.
      U = Kandidat(k);
      U.Pokusu = k + 1;
      Nakresleno.store(k + 1);
      // A result of 1 means try the next candidate. For example, candidate 0 giving 1 and
      // candidate 1 giving 0 ends with U.Pokusu = 2; if all Pokusu candidates give 1, U keeps the
      // last candidate's result of 1.
      if (U.Vysledek != 1) {
        break;
      }
    }
    Dokonceno = true;
  }));
  QEventLoop Smycka;
  QElapsedTimer Od;
  QTimer Tik;
  Tik.setInterval(ObnovitPoMs);
  connect(&Tik, &QTimer::timeout, &Smycka, [&] {
    const std::int32_t N = Nakresleno.load();
    L_Prubeh->setText(TextPrubehu(N));
    PB_Prubeh->setValue(N);
    // QDialog::open does not block; it is shown only after ZobrazitPoMs and only while the worker
    // still runs.
    if (!F_Prubeh->isVisible() && Od.elapsed() >= ZobrazitPoMs && Vlakno->isRunning()) {
      F_Prubeh->open();
    }
  });
  connect(Vlakno.get(), &QThread::finished, &Smycka, &QEventLoop::quit);
  L_Prubeh->setText(TextPrubehu(0));
  PB_Prubeh->setValue(0);
  // Set before the thread starts, so Generuje() and the stop handlers see the running search.
  Zastavit_ = &Zastavit;
  Smycka_ = &Smycka;
  Od.start();
  Vlakno->start();
  Tik.start();
  // The loop is not entered when the worker has already ended.
  if (!Vlakno->isFinished()) {
    Smycka.exec();
  }
  // The loop also ends when the application quits: the search then stops too.
  Zastavit.store(true);
  Vlakno->wait();
  // Cleared so that Generuje() is false and the stop handlers do nothing after this call.
  Zastavit_ = nullptr;
  Smycka_ = nullptr;
  Tik.stop();
  F_Prubeh->hide();
  // nullopt only when a stop cut the loop short; a full run without success still returns the last
  // candidate.
  return Dokonceno ? std::optional<TUroven>(U) : std::nullopt;
}

bool TF_Generovani::ShowGenerovani() {
  return exec() == QDialog::Accepted;
}

void TF_Generovani::B_GenerovatClick() {
  // The local event loop can deliver another click during a search; that click is ignored.
  if (Generuje()) {
    return;
  }
  const bool JenZvedy = CHB_JenZvedy->isChecked();
  const std::optional<int> Sirka = Rozmer(*E_X);
  const std::optional<int> Vyska = Rozmer(*E_Y);
  // Scouts into the open maze need one: the window starts without.
  const TBludiste& Otevrene = Dokument_.Maze();
  const bool ZadneBludiste = Otevrene.Sirka < 1 || Otevrene.Vyska < 1;
  // With "Jen zvedy", only the open maze is checked and the size fields are ignored, so E_X =
  // "abc" passes.
  if (JenZvedy ? ZadneBludiste : (!Sirka || !Vyska)) {
    Warn(tr("Neplatne rozmery!"));
    return;
  }
  std::uint64_t Semeno = 0;
  if (E_Seed->text().isEmpty()) {
    Semeno = NoveSemeno();
  } else {
    bool Ok = false;
    Semeno = E_Seed->text().toULongLong(&Ok);
    if (!Ok) {
      Warn(tr("Neplatny seed!"));
      return;
    }
  }
  // An index of -1, when nothing is selected, becomes 0 (Wilson).
  const TAlgoritmus Algoritmus = Algoritmy[std::clamp(CB_Algoritmus->currentIndex(), 0, 4)];
  TZadaniUrovne Zadani;
  Zadani.Zvedu = SE_Zvedu->value();
  Zadani.Algoritmus = Algoritmus;
  Zadani.Braid = SE_Braid->value();
  Zadani.MinZdrzeni = SE_MinZdrzeni->value();
  Zadani.Pokusu = 1;  // candidate k alone: the search below draws them one by one
  // No scouts and no "Jen zvedy": no search and no thread. The maze is replaced directly and
  // cannot be undone.
  if (!JenZvedy && Zadani.Zvedu == 0) {
    // A maze alone is drawn at once.
    GenerateBludiste(Dokument_.Maze(), TPoint{*Sirka, *Vyska}, Semeno, Algoritmus, Zadani.Braid);
    Semeno_ = Semeno;
    Dokument_.NovyObsah();
    accept();
    return;
  }
  // Candidate k is the model's search with seed Semeno + k and one try, so the search gives
  // the level GenerateUroven or GenerateZvedy gives for Pokusu tries. The candidates are drawn
  // into a maze of the search's own; the document changes once, after it ended.
  const auto Kandidat = std::make_unique<TBludiste>();
  if (JenZvedy) {
    *Kandidat = Dokument_.Maze();
  }
  const bool Ponechat = CHB_PonechatZvedy->isChecked();
  // The 1 by 1 size is a fallback used only with "Jen zvedy", where GenerateZvedy does not take a
  // size.
  const TPoint Size{Sirka.value_or(1), Vyska.value_or(1)};
  const std::optional<TUroven> U = Prohledej([&](std::int32_t k) {
    // With Semeno 10, candidate 3 gets seed 13; unsigned addition wraps at the top of the range.
    const std::uint64_t S = Semeno + static_cast<std::uint64_t>(k);
    return JenZvedy ? GenerateZvedy(*Kandidat, S, Zadani, Ponechat)
                    : GenerateUroven(*Kandidat, Size, S, Zadani);
  });
  if (!U) {
    return;  // stopped: the maze as it was, the dialog open
  }
  if (U->Vysledek != 0) {
    // 2 means the scouts do not fit; any other nonzero result means no level reached the least
    // delay, which includes the all-1 case.
    Warn(U->Vysledek == 2 ? tr("Tolik zvedu se do bludiste nevejde!")
                          : tr("Zadna uroven nesplnila nejmensi zdrzeni!"));
    return;
  }
  Semeno_ = Semeno;
  if (JenZvedy) {
    // The scouts alone change: one step to undo.
    Dokument_.Proved(tr("Generovat zvedy"), [&](TBludiste& B) -> std::uint8_t {
      // Only the scout table and its count are copied, so this is one step to undo, and none if
      // they equal the open maze's.
      std::copy(std::begin(Kandidat->Zvedove), std::end(Kandidat->Zvedove), std::begin(B.Zvedove));
      B.PocetZvedu = Kandidat->PocetZvedu;
      return 0;
    });
  } else {
    // The whole candidate replaces the maze; NovyObsah then clears the steps and marks the work
    // unsaved.
    Dokument_.Maze() = *Kandidat;
    Dokument_.NovyObsah();
  }
  accept();
}

}  // namespace orvela
