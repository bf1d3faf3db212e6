#include "platform/widgets/DXDraw.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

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

namespace {
// The pixel under the pointer: its position rounded down, so that a pixel's whole area maps to it.
QPoint PixelOf(const QMouseEvent& Event) {
  const QPointF At = Event.position();
  return QPoint(static_cast<int>(std::floor(At.x())), static_cast<int>(std::floor(At.y())));
}
}  // namespace

void TDXDraw::mousePressEvent(QMouseEvent* Event) {
  emit MouseDown(PixelOf(*Event), Event->button());
}

void TDXDraw::mouseMoveEvent(QMouseEvent* Event) {
  emit MouseMove(PixelOf(*Event), Event->buttons());
}

void TDXDraw::mouseReleaseEvent(QMouseEvent* Event) {
  emit MouseUp(PixelOf(*Event), Event->button());
}

void TDXDraw::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  Painter.drawImage(Event->rect(), Surface_.Image(), Event->rect());
}

}  // namespace platform
