// The main window's steps along the current timeline: the step buttons and commands, playing,
// the slider and the step label, and the exports of the scene and of the timeline.
#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "maze/FileIo.h"
#include "platform/graphics/PngBytes.h"
#include "platform/widgets/Dialogs.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"
#include "ui/Hra.h"
#include "ui/Main.h"
#include "ui/MoznostiExportu.h"
#include "ui/Tisk.h"

namespace orvela {

namespace {

// A label keeps its top-left corner and takes the size of its new text.
void SetCaption(QLabel* Label, const QString& Text) {
  Label->setText(Text);
  Label->adjustSize();
}

}  // namespace

void TF_Main::KrokZmenen(std::int32_t Krok) {
  SetCaption(L_AktualniKrok, QString::number(Krok));
  UpdateSlider();
  if (Krok >= 0) {
    Pohled->SetRezim(TPohled::TRezim::Krok);
  } else if (Pohled->Rezim() == TPohled::TRezim::Krok) {
    Pohled->Prekresli();
  }
}

void TF_Main::SetOsa(std::shared_ptr<const TCasovaOsa> Osa) {
  RizeniKroku.Stop();
  RizeniKroku.SetOsa(std::move(Osa), TRizeniKroku::TDruh::Jine, Pohled->Zobrazeni().Data);
  RizeniKroku.SetKrok(-1);
  Pohled->SetRezim(TPohled::TRezim::Celek);
}

void TF_Main::UpdateSlider() {
  const std::int32_t Posledni = RizeniKroku.Posledni();
  NastavujeSlider_ = true;
  TB_Krok->setRange(-1, std::max(Posledni, -1));
  TB_Krok->setValue(std::clamp(RizeniKroku.Krok(), -1, std::max(Posledni, -1)));
  TB_Krok->setEnabled(Posledni >= 0 && (RizeniHry == nullptr || !RizeniHry->Bezi()));
  NastavujeSlider_ = false;
}

void TF_Main::UpdatePlayCaption() {
  const bool Hraje = RizeniKroku.Hraje();
  B_Prehrat->setText(Hraje ? QStringLiteral("Zastavit") : QStringLiteral("Prehrat"));
  MI_Play->setText(Hraje ? QStringLiteral("Zastavit") : QStringLiteral("Prehrat"));
}

void TF_Main::B_VpredClick(QObject* Sender) {
  const int Tag = Sender != nullptr ? Sender->property("Tag").toInt() : 0;
  RizeniKroku.Stop();
  const TPohled::TDavka Davka(*Pohled);
  Pohled->Obnov();
  RizeniKroku.Posunout(Tag);
  // The find-path command's steps reach their whole by searching again, over a fresh picture.
  if (RizeniKroku.Druh() == TRizeniKroku::TDruh::Hledani && RizeniKroku.Krok() == -1) {
    Pohled->SetRezim(TPohled::TRezim::Bludiste);
    MI_FindCestaClick();
    return;
  }
  Pohled->SetRezim(TPohled::TRezim::Krok);
}

void TF_Main::ShowKrok(std::int32_t Krok) {
  Pohled->Obnov();
  RizeniKroku.SetKrok(std::clamp(Krok, -1, std::max(RizeniKroku.Posledni(), -1)));
  Pohled->SetRezim(TPohled::TRezim::Krok);
}

void TF_Main::B_PrehratClick() {
  if (RizeniKroku.Hraje()) {
    RizeniKroku.Stop();
    return;
  }
  if (RizeniKroku.Posledni() < 0) {
    return;
  }
  // Played to its end, the timeline plays again from its start.
  if (RizeniKroku.Krok() >= RizeniKroku.Posledni()) {
    ShowKrok(-1);
  }
  RizeniKroku.Play();
}

void TF_Main::TB_KrokChange(int Krok) {
  RizeniKroku.Stop();
  ShowKrok(Krok);
}

void TF_Main::MI_FirstStepClick() {
  RizeniKroku.Stop();
  ShowKrok(0);
}

void TF_Main::MI_WholeTimelineClick() {
  RizeniKroku.Stop();
  ShowKrok(-1);
}

void TF_Main::MI_StopaClick() {
  if (RizeniKroku.Krok() >= 0) {
    ShowKrok(RizeniKroku.Krok());
  }
}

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
  platform::ApplicationMessageBox(
      QStringLiteral("Obrazek \"%1\" nelze ulozit: %2").arg(Name, Duvod), QStringLiteral("Chyba"),
      platform::MB_ICONERROR);
  return false;
}

}  // namespace

void TF_Main::MI_ExportAnimaceClick() {
  RizeniKroku.Stop();
  const TCasovaOsa* Osa = RizeniKroku.Osa();
  if (Osa == nullptr || RizeniKroku.Posledni() < 0) {
    platform::ApplicationMessageBox(QStringLiteral("Neni zadny prubeh k ulozeni."),
                                    QStringLiteral("Varovani"), platform::MB_ICONWARNING);
    return;
  }
  if (!SD_ExportAnimace.Execute(this)) {
    return;
  }
  // The frames orvela-cli animate writes: the whole, then each step, at the playing speed.
  const TSnimky Snimky = MoznostiAnimace->Snimky(Pohled->Stopa());
  std::string Chyba;
  const std::string Gif =
      AnimaceOsy(Pohled->Zobrazeni().Data, *Osa, Snimky, 1000 / RizeniKroku.Rychlost(), Chyba);
  ZapisObrazek(SD_ExportAnimace.FileName,
               QByteArray(Gif.data(), static_cast<qsizetype>(Gif.size())),
               Gif.empty() ? QString::fromStdString(Chyba) : QString());
}

const TCasovaOsa* TF_Main::OsaPohledu() const {
  return Pohled->OsaSceny();
}

void TF_Main::MI_ExportClick() {
  if (!SD_Export.Execute(this)) {
    return;
  }
  // Encoded in memory first, then written whole through the one writer. Named .svg or .pdf,
  // the picture is the scene's shapes; else the scene as shown, without the overlays.
  // The options of the dialog: the maze's drawn area alone, and the scale.
  const TSnimky Snimky = MoznostiObrazku->Snimky(Pohled->Stopa());
  const TBludisteData& Data = Pohled->Zobrazeni().Data;
  if (const auto Vektor =
          VektorovyObrazek(SD_Export.FileName, Data, Pohled->OsaSceny(), Pohled->KrokSceny(),
                           Snimky.Stopa, Snimky.Meritko, Snimky.Orez)) {
    ZapisObrazek(SD_Export.FileName, QByteArray::fromStdString(Vektor->Bytes), Vektor->Chyba);
    return;
  }
  const std::string Png =
      platform::EncodePng(UpravSnimek(Pohled->Scena(), Data.Sirka, Data.Vyska, Snimky));
  ZapisObrazek(SD_Export.FileName, QByteArray(Png.data(), static_cast<qsizetype>(Png.size())),
               Png.empty() ? QStringLiteral("obraz nelze zakodovat do PNG") : QString());
}

}  // namespace orvela
