// The window's steps along the current timeline: the step buttons and commands, playing, the
// slider and the step label, each following the step controller.
#pragma once

#include <cstdint>
#include <memory>

class QMenu;
class QObject;

namespace orvela {

class TF_Main;
class TCasovaOsa;

class TPrikazyKroku {
 public:
  explicit TPrikazyKroku(TF_Main& Okno) : Okno_(Okno) {}

  // The step controller's step or timeline changed: the step label, the slider and the view
  // follow.
  void KrokZmenen(std::int32_t Krok);
  // A new result other than the find-path command's becomes the current timeline at -1, shown
  // whole.
  void SetOsa(std::shared_ptr<const TCasovaOsa> Osa);
  // The slider's range and position follow the timeline and the step.
  void UpdateSlider();
  // True while UpdateSlider sets the slider, whose own changes are then none of the user's.
  bool NastavujeSlider() const { return NastavujeSlider_; }
  void UpdatePlayCaption();
  // The step command of both step buttons, told apart by the Sender's "Tag" (1 forward, -1
  // back); a null Sender or another tag moves no step.
  void Posun(QObject* Sender);
  // Shows step Krok of the current timeline on a fresh snapshot, without searching.
  void ShowKrok(std::int32_t Krok);
  // Plays the current timeline from the current step, or pauses it.
  void Prehrat();
  // The slider moved to a step: the view shows that step of the current timeline (-1 its whole).
  void SliderChange(int Krok);
  void FirstStep();
  void WholeTimeline();
  // The trail switched: the step shown is drawn again.
  void Stopa();
  // "Zobrazeni" > "Rychlost prehravani": the speeds of playing, the step controller's checked.
  void VlozRychlosti(QMenu& Menu);
  void RetranslateRychlosti();

 private:
  TF_Main& Okno_;
  bool NastavujeSlider_ = false;
};

}  // namespace orvela
