/*
 * Loads the manual's Markdown from the program's resources and shows it in a top-level TF_Prirucka
 * window. PriruckaVJazyce prefers docs/prirucka.KOD.md and otherwise uses the README, filtered by
 * UzivatelskeCasti, which drops sections by their "## " headings but ignores headings inside code
 * fences. The window stores the language it shows in ZobrazenyJazyk, so a LanguageChange reloads
 * the text only when Jazyk() has changed. AddNapoveda builds the Help menu and finds or creates
 * the single manual window as a direct child of Main. RetranslateNapoveda finds the menu and the
 * action again by their object names.
 */
#include "ui/Prirucka.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/Jazyk.h"

namespace orvela {

namespace {

// Where the README, the manuals in other languages and their pictures lie among the program's
// resources (ui/CMakeLists.txt): the repository's README.md and docs/.
const QString Zdroje = QStringLiteral(":/prirucka");
const QString ZdrojeDokumentace = Zdroje + QStringLiteral("/docs");

// The text of a resource, empty when the program holds none of that name.
QString TextZdroje(const QString& Jmeno) {
  QFile Soubor(Jmeno);
  if (!Soubor.open(QIODevice::ReadOnly)) {
    // A missing resource gives an empty text. PriruckaVJazyce treats empty as absent, so an empty
    // language manual also falls back to the README.
    return QString();
  }
  return QString::fromUtf8(Soubor.readAll());
}

}  // namespace

QStringList VyvojarskeCasti() {
  return {QStringLiteral("On a fresh Debian machine"), QStringLiteral("Installing"),
          QStringLiteral("Layout")};
}

QString UzivatelskeCasti(const QString& Readme) {
  const QStringList Vynechat = VyvojarskeCasti();
  const QStringList Radky = Readme.split(QLatin1Char('\n'));
  QString Zbyva;
  bool VKodu = false;
  bool Vynechava = false;
  // Trace: "## Installing" sets Vynechava, and that heading is dropped with its section, because
  // the test comes before the append. A "## x" line between ``` fences changes nothing. The next
  // outside heading, such as "## Usage", clears the flag and is kept.
  for (qsizetype i = 0; i < Radky.size(); ++i) {
    const QString& Radek = Radky[i];
    if (Radek.startsWith(QStringLiteral("```"))) {
      VKodu = !VKodu;
    } else if (!VKodu && Radek.startsWith(QStringLiteral("## "))) {
      // mid(3).trimmed() turns "## Installing  " into "Installing" before comparing it.
      Vynechava = Vynechat.contains(Radek.mid(3).trimmed());
    }
    if (!Vynechava) {
      // Each line with the line end that follows it.
      Zbyva += Radek;
      // Splitting "a\nb\n" gives "a", "b", "" and rejoining gives "a\nb\n" again, so an unfiltered
      // text comes back unchanged.
      if (i + 1 < Radky.size()) {
        Zbyva += QLatin1Char('\n');
      }
    }
  }
  return Zbyva;
}

QString PriruckaVJazyce(const QString& Kod) {
  const QString Vlastni =
      TextZdroje(ZdrojeDokumentace + QStringLiteral("/prirucka.%1.md").arg(Kod));
  if (!Vlastni.isEmpty()) {
    return Vlastni;
  }
  return UzivatelskeCasti(TextZdroje(Zdroje + QStringLiteral("/README.md")));
}

// The Qt::Window flag makes the widget a top-level window, even though it has a parent.
TF_Prirucka::TF_Prirucka(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("F_Prirucka"));
  setWindowTitle(tr("Prirucka"));
  // Wide enough for the screenshots at their own size.
  resize(900, 700);
  M_Prirucka = new QTextBrowser(this);
  M_Prirucka->setObjectName(QStringLiteral("M_Prirucka"));
  M_Prirucka->setOpenExternalLinks(true);
  // The README names its pictures docs/NAME.png, the manuals beside them NAME.png.
  M_Prirucka->setSearchPaths({Zdroje, ZdrojeDokumentace});
  ShowJazyk();
  auto* Rozvrzeni = new QVBoxLayout(this);
  Rozvrzeni->setContentsMargins(0, 0, 0, 0);
  Rozvrzeni->addWidget(M_Prirucka);
}

void TF_Prirucka::ShowJazyk() {
  const QString Kod = Jazyk();
  // Returning early keeps the text and the scroll position when the language has not changed.
  if (Kod == ZobrazenyJazyk) {
    return;
  }
  ZobrazenyJazyk = Kod;
  M_Prirucka->setMarkdown(PriruckaVJazyce(Kod));
}

void TF_Prirucka::ShowPrirucka() {
  if (isMinimized()) {
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  show();
  raise();
  activateWindow();
}

QAction* AddNapoveda(QMainWindow& Main) {
  QMenu* MM_Napoveda = Main.menuBar()->addMenu(TF_Prirucka::tr("Napoveda", "nabidka"));
  MM_Napoveda->setObjectName(QStringLiteral("MM_Napoveda"));
  QAction* MI_Prirucka = MM_Napoveda->addAction(TF_Prirucka::tr("Prirucka", "nabidka"));
  MI_Prirucka->setObjectName(QStringLiteral("MI_Prirucka"));
  MI_Prirucka->setShortcut(QKeySequence(Qt::Key_F1));
  Main.addAction(MI_Prirucka);
  QObject::connect(MI_Prirucka, &QAction::triggered, &Main, [&Main] {
    // Only direct children are searched. The window is created once with Main as its parent, and
    // after that it is reused.
    auto* F_Prirucka = Main.findChild<TF_Prirucka*>(QString(), Qt::FindDirectChildrenOnly);
    if (F_Prirucka == nullptr) {
      F_Prirucka = new TF_Prirucka(&Main);
    }
    F_Prirucka->ShowPrirucka();
  });
  return MI_Prirucka;
}

void RetranslateNapoveda(QMainWindow& Main) {
  // If AddNapoveda never ran, nothing is found and nothing changes.
  if (auto* MM_Napoveda = Main.menuBar()->findChild<QMenu*>(QStringLiteral("MM_Napoveda"))) {
    MM_Napoveda->setTitle(TF_Prirucka::tr("Napoveda", "nabidka"));
    if (auto* MI_Prirucka = MM_Napoveda->findChild<QAction*>(QStringLiteral("MI_Prirucka"))) {
      MI_Prirucka->setText(TF_Prirucka::tr("Prirucka", "nabidka"));
    }
  }
}

void TF_Prirucka::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange) {
    setWindowTitle(tr("Prirucka"));
    ShowJazyk();
  }
}

}  // namespace orvela
