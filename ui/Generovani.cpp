#include "ui/Generovani.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QString>
#include <chrono>
#include <memory>
#include <random>

#include "maze/Generator.h"
#include "maze/Uroven.h"
#include "platform/widgets/Dialogs.h"

namespace orvela {

namespace {

constexpr TAlgoritmus Algoritmy[] = {TAlgoritmus::Wilson, TAlgoritmus::Backtracker,
                                     TAlgoritmus::Prim, TAlgoritmus::Kruskal,
                                     TAlgoritmus::Division};

void Warn(const char* Text) {
  platform::ApplicationMessageBox(QString::fromLatin1(Text), QStringLiteral("Varovani"),
                                  platform::MB_ICONWARNING);
}

std::optional<int> Rozmer(const QLineEdit& Edit) {
  bool Ok = false;
  const int N = Edit.text().toInt(&Ok);
  return (Ok && N >= 1 && N <= MaxRozmer) ? std::optional<int>(N) : std::nullopt;
}

QSpinBox* MakeSpin(QWidget* Parent, const char* Name, int Min, int Max, int Value) {
  auto* Spin = new QSpinBox(Parent);
  Spin->setObjectName(QString::fromLatin1(Name));
  Spin->setRange(Min, Max);
  Spin->setValue(Value);
  return Spin;
}

}  // namespace

std::uint64_t NoveSemeno() {
  std::random_device Nahoda;
  return (static_cast<std::uint64_t>(Nahoda()) << 32 ^ Nahoda()) ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

TF_Generovani::TF_Generovani(TDokument& Dokument, QWidget* Parent)
    : QDialog(Parent), Dokument_(Dokument) {
  setObjectName(QStringLiteral("F_Generovani"));
  setWindowTitle(QStringLiteral("Generovat bludiste"));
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
  E_Seed->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), E_Seed));
  E_Seed->setPlaceholderText(QStringLiteral("nove"));
  Form->addRow(QStringLiteral("Sirka:"), E_X);
  Form->addRow(QStringLiteral("Vyska:"), E_Y);
  Form->addRow(QStringLiteral("Algoritmus:"), CB_Algoritmus);
  Form->addRow(QStringLiteral("Propojeni slepych ulicek (%):"), SE_Braid);
  Form->addRow(QStringLiteral("Zvedu:"), SE_Zvedu);
  Form->addRow(QStringLiteral("Nejmensi zdrzeni:"), SE_MinZdrzeni);
  Form->addRow(QStringLiteral("Seed:"), E_Seed);
  auto* Tlacitka = new QHBoxLayout;
  B_Generovat = new QPushButton(QStringLiteral("Generovat"), this);
  B_Generovat->setObjectName(QStringLiteral("B_Generovat"));
  B_Storno = new QPushButton(QStringLiteral("Storno"), this);
  B_Storno->setObjectName(QStringLiteral("B_Storno"));
  Tlacitka->addWidget(B_Generovat);
  Tlacitka->addWidget(B_Storno);
  Form->addRow(Tlacitka);
  connect(B_Generovat, &QPushButton::clicked, this, [this] { B_GenerovatClick(); });
  connect(B_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

bool TF_Generovani::ShowGenerovani() {
  return exec() == QDialog::Accepted;
}

void TF_Generovani::B_GenerovatClick() {
  const std::optional<int> Sirka = Rozmer(*E_X);
  const std::optional<int> Vyska = Rozmer(*E_Y);
  if (!Sirka || !Vyska) {
    Warn("Neplatne rozmery!");
    return;
  }
  std::uint64_t Semeno = 0;
  if (E_Seed->text().isEmpty()) {
    Semeno = NoveSemeno();
  } else {
    bool Ok = false;
    Semeno = E_Seed->text().toULongLong(&Ok);
    if (!Ok) {
      Warn("Neplatny seed!");
      return;
    }
  }
  const TAlgoritmus Algoritmus = Algoritmy[std::clamp(CB_Algoritmus->currentIndex(), 0, 4)];
  const TPoint Size{*Sirka, *Vyska};
  TBludiste& B = Dokument_.Maze();
  if (SE_Zvedu->value() == 0) {
    GenerateBludiste(B, Size, Semeno, Algoritmus, SE_Braid->value());
  } else {
    const auto Pred = std::make_unique<TBludisteData>(B);
    TZadaniUrovne Zadani;
    Zadani.Zvedu = SE_Zvedu->value();
    Zadani.Algoritmus = Algoritmus;
    Zadani.Braid = SE_Braid->value();
    Zadani.MinZdrzeni = SE_MinZdrzeni->value();
    const TUroven U = GenerateUroven(B, Size, Semeno, Zadani);
    if (U.Vysledek != 0) {
      static_cast<TBludisteData&>(B) = *Pred;
      Warn(U.Vysledek == 2 ? "Tolik zvedu se do bludiste nevejde!"
                           : "Zadna uroven nesplnila nejmensi zdrzeni!");
      return;
    }
  }
  Semeno_ = Semeno;
  Dokument_.NovyObsah();
  accept();
}

}  // namespace orvela
