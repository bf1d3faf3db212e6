/*
 * Carries out the window's step commands over the step controller Okno_.RizeniKroku and keeps the
 * step label, the slider, the play captions and the view's mode in line with it. Commands that
 * jump to a step stop playing first, then ShowKrok clamps the step to -1..Posledni and puts the
 * view in step mode. KrokZmenen is the way back from the controller to the widgets. UpdateSlider
 * raises NastavujeSlider_ while it writes the slider, so the slider's own change signals can be
 * told from the user's. The speeds' actions sit in Okno_.AG_Rychlost in the order of Rychlosti,
 * which RetranslateRychlosti depends on.
 */
#include "ui/PrikazyKroku.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <memory>
#include <utility>

#include "render/CasoveOsy.h"
#include "ui/Hra.h"
#include "ui/Main.h"
#include "ui/VysledkyHledani.h"

namespace orvela {

namespace {

// A label keeps its top-left corner and takes the size of its new text.
void SetCaption(QLabel* Label, const QString& Text) {
  Label->setText(Text);
  Label->adjustSize();
}

// The speeds of playing, in steps per second.
constexpr int Rychlosti[] = {2, 5, 10, 25, 60};

// The %n form lets a translation choose the plural form by the count, so 2 and 25 can read
// differently.
QString TextRychlosti(int Rychlost) {
  return TF_Main::tr("%n kroku za sekundu", nullptr, Rychlost);
}

}  // namespace

void TPrikazyKroku::KrokZmenen(std::int32_t Krok) {
  SetCaption(Okno_.L_AktualniKrok, QString::number(Krok));
  UpdateSlider();
  // A real step switches the view to step mode. Step -1, the whole timeline, leaves other modes
  // alone and only redraws a view that is already in step mode.
  if (Krok >= 0) {
    Okno_.Pohled->SetRezim(TPohled::TRezim::Krok);
  } else if (Okno_.Pohled->Rezim() == TPohled::TRezim::Krok) {
    Okno_.Pohled->Prekresli();
  }
}

void TPrikazyKroku::SetOsa(std::shared_ptr<const TCasovaOsa> Osa) {
  TRizeniKroku& RizeniKroku = Okno_.RizeniKroku;
  RizeniKroku.Stop();
  RizeniKroku.SetOsa(std::move(Osa), TRizeniKroku::TDruh::Jine, Okno_.Pohled->Zobrazeni().Data);
  // The new timeline starts at -1, its whole, which matches the Celek mode set next.
  RizeniKroku.SetKrok(-1);
  Okno_.Pohled->SetRezim(TPohled::TRezim::Celek);
}

void TPrikazyKroku::UpdateSlider() {
  const TRizeniKroku& RizeniKroku = Okno_.RizeniKroku;
  const std::int32_t Posledni = RizeniKroku.Posledni();
  // The flag goes up before setRange, because narrowing the range can move the value and so emit a
  // change as well.
  NastavujeSlider_ = true;
  // Worked example: with Posledni -1 (no steps) the range is -1..-1 and the slider is disabled.
  // With Posledni 9 it is -1..9, and a step of 12 is shown at 9. The slider stays disabled while a
  // game runs.
  Okno_.TB_Krok->setRange(-1, std::max(Posledni, -1));
  Okno_.TB_Krok->setValue(std::clamp(RizeniKroku.Krok(), -1, std::max(Posledni, -1)));
  Okno_.TB_Krok->setEnabled(Posledni >= 0 &&
                            (Okno_.RizeniHry == nullptr || !Okno_.RizeniHry->Bezi()));
  NastavujeSlider_ = false;
}

void TPrikazyKroku::UpdatePlayCaption() {
  const bool Hraje = Okno_.RizeniKroku.Hraje();
  Okno_.B_Prehrat->setText(Hraje ? TF_Main::tr("Zastavit", "tlacitko")
                                 : TF_Main::tr("Prehrat", "tlacitko"));
  Okno_.MI_Play->setText(Hraje ? TF_Main::tr("Zastavit") : TF_Main::tr("Prehrat"));
}

void TPrikazyKroku::Posun(QObject* Sender) {
  TRizeniKroku& RizeniKroku = Okno_.RizeniKroku;
  TPohled& Pohled = *Okno_.Pohled;
  // Tag 1 moves forward and -1 moves back; 0 moves nothing.
  const int Tag = Sender != nullptr ? Sender->property("Tag").toInt() : 0;
  RizeniKroku.Stop();
  // The batch object lives until the method returns, so it spans the refresh, the move and the
  // mode change.
  const TPohled::TDavka Davka(Pohled);
  Pohled.Obnov();
  RizeniKroku.Posunout(Tag);
  // The find-path command's steps reach their whole by searching again, over a fresh picture.
  if (RizeniKroku.Druh() == TRizeniKroku::TDruh::Hledani && RizeniKroku.Krok() == -1) {
    Pohled.SetRezim(TPohled::TRezim::Bludiste);
    Okno_.Vysledky.FindCesta();
    return;
  }
  Pohled.SetRezim(TPohled::TRezim::Krok);
}

void TPrikazyKroku::ShowKrok(std::int32_t Krok) {
  TRizeniKroku& RizeniKroku = Okno_.RizeniKroku;
  Okno_.Pohled->Obnov();
  // With Posledni 4, a Krok of 7 becomes 4 and a Krok of -3 becomes -1.
  RizeniKroku.SetKrok(std::clamp(Krok, -1, std::max(RizeniKroku.Posledni(), -1)));
  Okno_.Pohled->SetRezim(TPohled::TRezim::Krok);
}

void TPrikazyKroku::Prehrat() {
  TRizeniKroku& RizeniKroku = Okno_.RizeniKroku;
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

void TPrikazyKroku::SliderChange(int Krok) {
  Okno_.RizeniKroku.Stop();
  ShowKrok(Krok);
}

void TPrikazyKroku::FirstStep() {
  Okno_.RizeniKroku.Stop();
  ShowKrok(0);
}

void TPrikazyKroku::WholeTimeline() {
  Okno_.RizeniKroku.Stop();
  ShowKrok(-1);
}

void TPrikazyKroku::Stopa() {
  // At -1 (the whole timeline) nothing is redrawn here.
  if (Okno_.RizeniKroku.Krok() >= 0) {
    ShowKrok(Okno_.RizeniKroku.Krok());
  }
}

void TPrikazyKroku::VlozRychlosti(QMenu& Menu) {
  Okno_.MM_Rychlost = Menu.addMenu(TF_Main::tr("Rychlost prehravani"));
  Okno_.MM_Rychlost->setObjectName(QStringLiteral("MM_Rychlost"));
  // A QActionGroup is exclusive by default, so only one speed stays checked.
  Okno_.AG_Rychlost = new QActionGroup(&Okno_);
  Okno_.AG_Rychlost->setObjectName(QStringLiteral("AG_Rychlost"));
  for (const int Rychlost : Rychlosti) {
    QAction* Action = Okno_.MM_Rychlost->addAction(TextRychlosti(Rychlost));
    Action->setObjectName(QStringLiteral("MI_Rychlost%1").arg(Rychlost));
    Action->setCheckable(true);
    Action->setChecked(Rychlost == Okno_.RizeniKroku.Rychlost());
    Okno_.AG_Rychlost->addAction(Action);
    QObject::connect(Action, &QAction::triggered, &Okno_,
                     [&Okno = Okno_, Rychlost] { Okno.RizeniKroku.SetRychlost(Rychlost); });
  }
}

void TPrikazyKroku::RetranslateRychlosti() {
  Okno_.MM_Rychlost->setTitle(TF_Main::tr("Rychlost prehravani"));
  // The group holds the speeds' actions in the speeds' order.
  const QList<QAction*> Akce = Okno_.AG_Rychlost->actions();
  // Both bounds are checked, so a group holding more or fewer actions than Rychlosti never indexes
  // past either one.
  for (qsizetype I = 0; I < Akce.size() && I < qsizetype(std::size(Rychlosti)); ++I) {
    Akce[I]->setText(TextRychlosti(Rychlosti[I]));
  }
}

}  // namespace orvela
