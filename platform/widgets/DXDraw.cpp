#include "platform/widgets/DXDraw.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

TDXDraw::TDXDraw(int SurfaceWidth, int SurfaceHeight, QWidget* Parent)
    : QWidget(Parent), Surface_(SurfaceWidth, SurfaceHeight) {
  setFixedSize(SurfaceWidth, SurfaceHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
}

void TDXDraw::Present() {
  ++Presents_;
  update();
}

void TDXDraw::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  Painter.drawImage(Event->rect(), Surface_.Image(), Event->rect());
}

}  // namespace platform
