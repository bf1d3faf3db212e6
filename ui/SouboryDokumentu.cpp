#include "ui/SouboryDokumentu.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "maze/Blud.h"
#include "maze/FileIo.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Dialogs.h"
#include "ui/Dokument.h"
#include "ui/Obnova.h"

namespace orvela {

namespace {

// Reads the maze file Name into Nove as "Otevrit" takes it: 0, or the code of the error box.
std::uint8_t NactiBludiste(const QString& Name, TBludiste& Nove) {
  std::uint8_t Result = Nove.LoadFromFile(ToPath(Name));
  // A file read whole whose sizes lie outside 1..80 (one that is not a maze) is refused as one
  // that ends early; larger sizes the reader refuses itself.
  if (Result == 0 &&
      (Nove.Sirka < 1 || Nove.Sirka > MaxRozmer || Nove.Vyska < 1 || Nove.Vyska > MaxRozmer)) {
    Result = 2;
  }
  return Result;
}

void ChybaOtevreni(std::uint8_t Result) {
  platform::ApplicationMessageBox(
      TSouboryDokumentu::tr("Chyba pri otvirani soubor - chyba %1").arg(Result),
      TSouboryDokumentu::tr("Chyba"), platform::MB_ICONERROR);
}

}  // namespace

TSouboryDokumentu::TSouboryDokumentu(TDokument& Dokument, QWidget& Okno,
                                     platform::TFileDialog& Otevrit, platform::TFileDialog& Ulozit,
                                     QMenu& Posledni)
    : QObject(&Okno),
      Dokument_(Dokument),
      Okno_(Okno),
      Otevrit_(Otevrit),
      Ulozit_(Ulozit),
      Posledni_(Posledni) {
  setObjectName(QStringLiteral("SouboryDokumentu"));
  // Unsaved work is kept a second after a change; ORVELA_OBNOVA_MS sets another delay.
  const int Interval = qEnvironmentVariableIntValue("ORVELA_OBNOVA_MS");
  Obnova_ = new TObnova(Dokument_, Interval > 0 ? Interval : 1000, this);
  // Asked to quit by the system (the session ends), the work is kept at once.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { Obnova_->Zapis(); });
  connect(&Posledni_, &QMenu::aboutToShow, this, &TSouboryDokumentu::UpdatePosledniSoubory);
}

void TSouboryDokumentu::Otevrit() {
  if (!PotvrditZmeny()) {
    return;
  }
  if (!Otevrit_.Execute(&Okno_)) {
    return;
  }
  OtevritSoubor(Otevrit_.FileName);
}

void TSouboryDokumentu::OtevritSoubor(const QString& Name) {
  emit OtevreniZacina();
  // Read into a maze of its own: the open document changes only once the file is read.
  const auto Nove = std::make_unique<TBludiste>();
  const std::uint8_t Result = NactiBludiste(Name, *Nove);
  if (Result != 0) {
    // A file that does not exist becomes the file name all the same, so that "Ulozit" creates it.
    if (Result == 1) {
      Dokument_.SetJmeno(Name, true);
    }
    ChybaOtevreni(Result);
    return;
  }
  emit Nacteno();
  Dokument_.Nahrad(*Nove, Name);
  Obnova_->Odstran();
  Seznam_.Pridej(Name);
  UpdatePosledniSoubory();
}

void TSouboryDokumentu::OtevritZvenku(const QString& Name) {
  if (!PotvrditZmeny()) {
    return;
  }
  Otevrit_.FileName = Name;
  OtevritSoubor(Name);
}

void TSouboryDokumentu::UpdatePosledniSoubory() {
  Posledni_.clear();
  const QStringList Seznam = Seznam_.Seznam();
  for (const QString& Soubor : Seznam) {
    QAction* Action = Posledni_.addAction(Soubor);
    Action->setEnabled(QFileInfo::exists(Soubor));
    connect(Action, &QAction::triggered, this,
            [this, Soubor] { platform::RunCommand([&] { OtevritZvenku(Soubor); }); });
  }
  Posledni_.setEnabled(!Seznam.isEmpty());
}

void TSouboryDokumentu::ObnovitPraci() {
  const std::optional<TObnova::TNalez> Nalez = TObnova::Najdi();
  if (!Nalez) {
    return;
  }
  if (!platform::ApplicationYesNo(tr("Obnovit neulozenou praci?"), tr("Obnoveni"))) {
    TObnova::Zahod(*Nalez);
    return;
  }
  const auto Nove = std::make_unique<TBludiste>();
  const std::uint8_t Result = Nove->LoadFromBytes(
      std::string_view(Nalez->Obsah.constData(), static_cast<std::size_t>(Nalez->Obsah.size())),
      Nalez->FileName.toStdString());
  TObnova::Zahod(*Nalez);
  if (Result != 0) {
    ChybaOtevreni(Result);
    return;
  }
  Dokument_.Obnoveno(*Nove, Nalez->FileName, Nalez->Pojmenovany);
  Obnova_->Zapis();
}

void TSouboryDokumentu::Ulozit() {
  // A new maze is written under a name chosen for it, never over the file that was open.
  if (Dokument_.FileName.isEmpty() || !Dokument_.Pojmenovany) {
    if (!Dokument_.FileName.isEmpty()) {
      Ulozit_.FileName = Dokument_.FileName;
    }
    UlozitJako();
    return;
  }
  Dokument_.Maze().SaveToFile(ToPath(Dokument_.FileName));
  Ulozeno();
}

void TSouboryDokumentu::UlozitJako() {
  if (!Ulozit_.Execute(&Okno_)) {
    return;
  }
  // The name chosen stays, even when the save fails.
  Dokument_.SetJmeno(Ulozit_.FileName, Dokument_.Pojmenovany);
  Dokument_.Maze().SaveToFile(ToPath(Dokument_.FileName));
  Ulozeno();
}

void TSouboryDokumentu::Ulozeno() {
  Dokument_.Ulozeno();
  Obnova_->Odstran();
  Seznam_.Pridej(Dokument_.FileName);
  UpdatePosledniSoubory();
}

bool TSouboryDokumentu::PotvrditZmeny() {
  if (!Dokument_.Neulozeno()) {
    return true;
  }
  switch (platform::ApplicationQuestion(tr("Ulozit zmeny v bludisti?"), tr("Neulozene zmeny"))) {
    case platform::TOdpoved::Ano:
      Ulozit();
      return !Dokument_.Neulozeno();
    case platform::TOdpoved::Ne:
      Obnova_->Odstran();
      return true;
    case platform::TOdpoved::Storno:
      break;
  }
  return false;
}

}  // namespace orvela
