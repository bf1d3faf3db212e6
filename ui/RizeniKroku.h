// The one step controller of the main window: the current timeline with its last step, the step
// shown, one step on and back, and the playing of the timeline one step per tick up to its end.
// It decides the steps and tells each change with KrokZmenen, to which the step label, the
// slider and the view connect.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "maze/Blud.h"
#include "render/CasoveOsy.h"

namespace orvela {

class TRizeniKroku : public QObject {
  Q_OBJECT
 public:
  // What the current timeline shows: the find-path command's result (the path or the patrols,
  // whose whole the step buttons reach by searching again), or another search's result.
  enum class TDruh { Hledani, Jine };

  explicit TRizeniKroku(QObject* Parent = nullptr);

  const TCasovaOsa* Osa() const { return Osa_.get(); }
  TDruh Druh() const { return Druh_; }
  // A new current timeline, whose last step is read from Data (none: -1); the step stays as it
  // is (the caller resets it where it must).
  void SetOsa(std::shared_ptr<const TCasovaOsa> Osa, TDruh Druh, const TBludisteData& Data);
  void SetOsa(std::nullptr_t, TDruh Druh);
  // The current timeline's last step; -1 without a timeline or a step.
  std::int32_t Posledni() const { return Posledni_; }

  std::int32_t Krok() const { return Krok_; }
  void SetKrok(std::int32_t Krok);
  // One step on (Tag 1) or back (Tag -1) along the current timeline, as Posun says.
  void Posunout(int Tag);
  // The step after a step button with Tag (1 on, -1 back) at the current step, along a timeline
  // whose last step is Posledni: one on up to Posledni, one back down to -1, else unchanged.
  static std::int32_t Posun(std::int32_t Krok, int Tag, std::int32_t Posledni);

  // Playing: a tick at each interval, at Rychlost() steps per second, until Stop().
  void Play();
  void Stop();
  bool Hraje() const { return Hraje_; }
  // With RucniTakt the ticks come from Tikni() alone, not from a timer (for tests).
  void SetRucniTakt(bool RucniTakt) { RucniTakt_ = RucniTakt; }
  int Rychlost() const { return Rychlost_; }
  void SetRychlost(int KrokuZaSekundu);
  // One tick of playing, as the timer gives it: one step on, and the playing stops at the
  // timeline's last step; nothing while not playing.
  void Tikni();

 signals:
  // The step, the timeline or its last step changed; Krok is the step now.
  void KrokZmenen(std::int32_t Krok);
  void HraniZmeneno(bool Hraje);

 private:
  void Oznam() { emit KrokZmenen(Krok_); }
  std::shared_ptr<const TCasovaOsa> Osa_;
  TDruh Druh_ = TDruh::Hledani;
  std::int32_t Posledni_ = -1;
  std::int32_t Krok_ = -1;
  int Rychlost_ = 10;
  bool Hraje_ = false;
  bool RucniTakt_ = false;
  QTimer Timer_;
};

}  // namespace orvela
