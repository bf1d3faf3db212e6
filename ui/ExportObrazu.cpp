#include "ui/ExportObrazu.h"

#include <QByteArray>
#include <exception>
#include <string>
#include <string_view>

#include "maze/FileIo.h"
#include "platform/graphics/PngBytes.h"
#include "platform/widgets/Dialogs.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"
#include "ui/Main.h"
#include "ui/MoznostiExportu.h"
#include "ui/Tisk.h"

namespace orvela {

namespace {

// Writes Bytes as the picture Name through the one atomic writer; false after the error box.
bool ZapisObrazek(const QString& Name, const QByteArray& Bytes, const QString& Chyba) {
  QString Duvod = Chyba;
  if (Duvod.isEmpty()) {
    try {
      ReplaceFile(ToPath(Name),
                  std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
      return true;
    } catch (const std::exception& E) {
      Duvod = QString::fromLocal8Bit(E.what());
    }
  }
  platform::ApplicationMessageBox(TF_Main::tr("Obrazek \"%1\" nelze ulozit: %2").arg(Name, Duvod),
                                  TF_Main::tr("Chyba"), platform::MB_ICONERROR);
  return false;
}

}  // namespace

void TExportObrazu::Animace() {
  TRizeniKroku& RizeniKroku = Okno_.RizeniKroku;
  RizeniKroku.Stop();
  const TCasovaOsa* Osa = RizeniKroku.Osa();
  if (Osa == nullptr || RizeniKroku.Posledni() < 0) {
    platform::ApplicationMessageBox(TF_Main::tr("Neni zadny prubeh k ulozeni."),
                                    TF_Main::tr("Varovani"), platform::MB_ICONWARNING);
    return;
  }
  if (!Okno_.SD_ExportAnimace.Execute(&Okno_)) {
    return;
  }
  // The frames orvela-cli animate writes: the whole, then each step, at the playing speed.
  const TSnimky Snimky = Okno_.MoznostiAnimace->Snimky(Okno_.Pohled->Stopa());
  std::string Chyba;
  const std::string Gif = AnimaceOsy(Okno_.Pohled->Zobrazeni().Data, *Osa, Snimky,
                                     1000 / RizeniKroku.Rychlost(), Chyba);
  ZapisObrazek(Okno_.SD_ExportAnimace.FileName,
               QByteArray(Gif.data(), static_cast<qsizetype>(Gif.size())),
               Gif.empty() ? QString::fromStdString(Chyba) : QString());
}

void TExportObrazu::Obrazek() {
  platform::TFileDialog& SD_Export = Okno_.SD_Export;
  const TPohled& Pohled = *Okno_.Pohled;
  if (!SD_Export.Execute(&Okno_)) {
    return;
  }
  // Encoded in memory first, then written whole through the one writer. Named .svg or .pdf,
  // the picture is the scene's shapes; else the scene as shown, without the overlays.
  // The options of the dialog: the maze's drawn area alone, the scale, and with "Vcetne tras"
  // every scout's route over the picture, as orvela-cli render --routes.
  const TSnimky Snimky = Okno_.MoznostiObrazku->Snimky(Pohled.Stopa());
  const TBludisteData& Data = Pohled.Zobrazeni().Data;
  if (const auto Vektor = VektorovyObrazek(SD_Export.FileName, Data, Pohled.OsaSceny(),
                                           Pohled.KrokSceny(), Snimky)) {
    ZapisObrazek(SD_Export.FileName, QByteArray::fromStdString(Vektor->Bytes), Vektor->Chyba);
    return;
  }
  const std::string Png = platform::EncodePng(UpravSnimek(Pohled.Scena(), Data, Snimky));
  ZapisObrazek(SD_Export.FileName, QByteArray(Png.data(), static_cast<qsizetype>(Png.size())),
               Png.empty() ? TF_Main::tr("obraz nelze zakodovat do PNG") : QString());
}

}  // namespace orvela
