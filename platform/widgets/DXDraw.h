// The drawing surface widget: it shows a retained back surface (see platform/graphics/Surface.h),
// copied to the screen when presented and whenever the widget is repainted.
#pragma once

#include <QWidget>

#include "platform/graphics/Surface.h"

namespace platform {

// The widget. It sizes itself to its surface and shows it: Present() copies the back surface to
// the screen, and so does every repaint of the widget's area, which draws nothing else. Between
// commands the back surface holds the last presented image, so a window that was covered or
// restored shows that image again.
class TDXDraw : public QWidget {
  Q_OBJECT
 public:
  explicit TDXDraw(int SurfaceWidth, int SurfaceHeight, QWidget* Parent = nullptr);

  TDirectDrawSurface& Surface() { return Surface_; }
  // Copies the whole back surface to the screen.
  void Present();
  int Presents() const { return Presents_; }  // how many times Present() ran, for tests

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TDirectDrawSurface Surface_;
  int Presents_ = 0;
};

}  // namespace platform
