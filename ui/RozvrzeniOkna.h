// The main window's layout: the client area's size at start-up, the view and the controls above
// it following the client area, the status line shown while the window is tall enough for it,
// and the window fitted to its screen's free area, its frame counted once the window system has
// told it. Owned by the window, whose overrides hand it their events.
#pragma once

#include <QEvent>

namespace orvela {

class TF_Main;

class TRozvrzeniOkna {
 public:
  explicit TRozvrzeniOkna(TF_Main& Okno) : Okno_(Okno) {}

  // The client area at start-up, and the smallest client area.
  static constexpr int ClientWidth = 840;
  static constexpr int ClientHeight = 887;
  static constexpr int MinClientWidth = 200;
  static constexpr int MinClientHeight = 150;
  // The gap between the result label and "Nalezt cestu", and between the cell label and the
  // client area's right edge.
  static constexpr int MezeraVysledku = 4;

  // The window opens at the size that gives the client area its start-up size, at the top-left
  // corner, fitted to its screen.
  void UvodniVelikost();
  // The client area was resized: the view and the controls above it follow.
  void ClientResized();
  // The window was resized: the status line shows where the client area keeps at least its
  // start-up height with it.
  void ShowStav();
  // True at the window's first showing, which the window's placement waits for; false after.
  bool PrvniZobrazeni();
  // At the first showing, after the window's own state is restored: a window larger than its
  // screen's free area shrinks to fit it.
  void Umistit();
  // After each event of the window: once the window system tells the frame, the window fits
  // again.
  void Event(QEvent::Type Druh);

 private:
  // The controls above the view follow the client area's width.
  void RozmistitOvladace(int Sirka);
  void FitToScreen();
  TF_Main& Okno_;
  bool Prizpusobeno_ = false;
  bool RamecekZnam_ = false;
};

}  // namespace orvela
