/*
 * Keeps the step shown along the current timeline and emits KrokZmenen only when the step, the
 * timeline or its last step really changes. Playing runs Tikni from Timer_, or from the caller
 * under RucniTakt, stepping on through Posunout until the last step, where it stops.
 */
#include "ui/RizeniKroku.h"

#include <utility>

namespace orvela {

TRizeniKroku::TRizeniKroku(QObject* Parent) : QObject(Parent) {
  // At the default 10 steps per second the interval is 100 ms.
  Timer_.setInterval(1000 / Rychlost_);
  connect(&Timer_, &QTimer::timeout, this, &TRizeniKroku::Tikni);
}

void TRizeniKroku::SetOsa(std::shared_ptr<const TCasovaOsa> Osa, TDruh Druh,
                          const TBludisteData& Data) {
  const std::int32_t Posledni = Osa != nullptr ? Osa->PosledniKrok(Data) : -1;
  // The same timeline object with a different last step read from Data still counts as a change.
  const bool Jina = Osa != Osa_ || Posledni != Posledni_;
  Osa_ = std::move(Osa);
  Druh_ = Druh;
  Posledni_ = Posledni;
  if (Jina) {
    Oznam();
  }
}

void TRizeniKroku::SetOsa(std::nullptr_t, TDruh Druh) {
  const bool Jina = Osa_ != nullptr || Posledni_ != -1;
  Osa_ = nullptr;
  Druh_ = Druh;
  Posledni_ = -1;
  if (Jina) {
    Oznam();
  }
}

void TRizeniKroku::SetKrok(std::int32_t Krok) {
  if (Krok != Krok_) {
    Krok_ = Krok;
    Oznam();
  }
}

void TRizeniKroku::Posunout(int Tag) {
  SetKrok(Posun(Krok_, Tag, Posledni_));
}

// With Posledni 5: Krok 5 and Tag 1 stays 5, Krok -1 and Tag -1 stays -1, Krok 2 and Tag -1 gives
// 1.
std::int32_t TRizeniKroku::Posun(std::int32_t Krok, int Tag, std::int32_t Posledni) {
  if (Tag == 1 && Krok < Posledni) {
    return Krok + 1;
  }
  if (Tag == -1 && Krok > -1) {
    return Krok - 1;
  }
  return Krok;
}

void TRizeniKroku::Play() {
  if (!Hraje_) {
    Hraje_ = true;
    if (!RucniTakt_) {
      Timer_.start();
    }
    emit HraniZmeneno(true);
  }
}

void TRizeniKroku::Stop() {
  if (Hraje_) {
    Hraje_ = false;
    Timer_.stop();
    emit HraniZmeneno(false);
  }
}

void TRizeniKroku::SetRychlost(int KrokuZaSekundu) {
  // Zero or negative speeds become 1, which also keeps the division from being by zero.
  Rychlost_ = KrokuZaSekundu > 0 ? KrokuZaSekundu : 1;
  Timer_.setInterval(1000 / Rychlost_);
}

void TRizeniKroku::Tikni() {
  if (!Hraje_) {
    return;
  }
  if (Krok_ < Posledni_) {
    Posunout(1);
  }
  // Checked after stepping, so playing stops on reaching the last step, and at once when started
  // there.
  if (Krok_ >= Posledni_) {
    Stop();
  }
}

}  // namespace orvela
