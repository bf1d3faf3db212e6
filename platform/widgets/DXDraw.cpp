#include "platform/widgets/DXDraw.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/graphics/Zvetseni.h"
#include "platform/widgets/QtObraz.h"

namespace platform {

namespace {

// The zoomed pixel P scaled back to a surface pixel at Procent %, rounded down.
int NaPlochu(int P, int Procent) {
  const std::int64_t Soucin = static_cast<std::int64_t>(P) * 100;
  std::int64_t Vysledek = Soucin / Procent;
  if (Soucin % Procent != 0 && Soucin < 0) {
    --Vysledek;
  }
  return static_cast<int>(Vysledek);
}

// The first zoomed pixel that maps to the surface pixel P (or, for P past the last one, the
// zoomed size of P surface pixels).
int ZPlochy(int P, int Procent) {
  const std::int64_t Soucin = static_cast<std::int64_t>(P) * Procent;
  std::int64_t Vysledek = Soucin / 100;
  if (Soucin % 100 != 0 && Soucin > 0) {
    ++Vysledek;
  }
  return static_cast<int>(Vysledek);
}

// The scroll value that brings the surface point Bod (one axis) under the widget pixel Kotva at
// Procent %: the zoomed pixel that holds Bod, kept within those that map to Bod's surface pixel.
int PosunPro(double Bod, int Kotva, int Procent) {
  const int Pixel = static_cast<int>(std::floor(Bod));
  int Z = static_cast<int>(std::floor(Bod * Procent / 100.0));
  const int Prvni = ZPlochy(Pixel, Procent);
  const int Posledni = ZPlochy(Pixel + 1, Procent) - 1;
  if (Prvni <= Posledni) {
    Z = std::clamp(Z, Prvni, Posledni);
  }
  return Z - Kotva;
}

// The pixel under the pointer: its position rounded down, so that a pixel's whole area maps to it.
QPoint PixelOf(QPointF At) {
  return QPoint(static_cast<int>(std::floor(At.x())), static_cast<int>(std::floor(At.y())));
}

}  // namespace

TDXDraw::TDXDraw(int SurfaceWidth, int SurfaceHeight, QWidget* Parent)
    : QAbstractScrollArea(Parent),
      Surface_(SurfaceWidth, SurfaceHeight),
      Obsah_(SurfaceWidth, SurfaceHeight) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_StaticContents);
  viewport()->setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  resize(SurfaceWidth, SurfaceHeight);
  UpdateScrollBars();
}

QSize TDXDraw::sizeHint() const {
  return QSize(Surface_.Width(), Surface_.Height());
}

void TDXDraw::Present() {
  ++Presents_;
  viewport()->update();
}

QSize TDXDraw::ZoomedSize() const {
  return QSize(ZPlochy(Obsah_.width(), Zoom_), ZPlochy(Obsah_.height(), Zoom_));
}

void TDXDraw::SetObsah(QSize Obsah) {
  Obsah = Obsah.boundedTo(QSize(Surface_.Width(), Surface_.Height())).expandedTo(QSize(1, 1));
  if (Obsah == Obsah_) {
    return;
  }
  Obsah_ = Obsah;
  UpdateScrollBars();
  viewport()->update();
}

QSize TDXDraw::FullViewportSize() const {
  return contentsRect().size();
}

void TDXDraw::UpdateScrollBars() {
  // The bars are decided against the whole area, so that a zoomed surface that fits it shows
  // none, whatever bars an earlier size needed.
  const QSize Obsah = ZoomedSize();
  const QSize Cele = FullViewportSize();
  const int Pruh = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool Vodorovny = Obsah.width() > Cele.width();
  bool Svisly = Obsah.height() > Cele.height();
  Svisly = Svisly || (Vodorovny && Obsah.height() > Cele.height() - Pruh);
  Vodorovny = Vodorovny || (Svisly && Obsah.width() > Cele.width() - Pruh);
  const QSize Okno(Cele.width() - (Svisly ? Pruh : 0), Cele.height() - (Vodorovny ? Pruh : 0));
  Okno_ = Okno;
  horizontalScrollBar()->setPageStep(std::max(1, Okno.width()));
  verticalScrollBar()->setPageStep(std::max(1, Okno.height()));
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  horizontalScrollBar()->setRange(0, std::max(0, Obsah.width() - Okno.width()));
  verticalScrollBar()->setRange(0, std::max(0, Obsah.height() - Okno.height()));
}

QPoint TDXDraw::ScrollOffset() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TDXDraw::SetZoom(int Procent) {
  SetZoom(Procent, QPoint(viewport()->width() / 2, viewport()->height() / 2));
}

void TDXDraw::SetZoom(int Procent, QPoint Kotva) {
  // The point under the anchor in surface coordinates, kept in fractions of a pixel.
  const QPoint Posun = ScrollOffset();
  SetZoom(Procent,
          QPointF((Kotva.x() + Posun.x()) * 100.0 / Zoom_, (Kotva.y() + Posun.y()) * 100.0 / Zoom_),
          Kotva);
}

void TDXDraw::SetZoom(int Procent, QPointF Bod, QPoint Kotva) {
  Zoom_ = std::clamp(Procent, 1, 10000);
  UpdateScrollBars();
  horizontalScrollBar()->setValue(PosunPro(Bod.x(), Kotva.x(), Zoom_));
  verticalScrollBar()->setValue(PosunPro(Bod.y(), Kotva.y(), Zoom_));
  viewport()->update();
}

QPoint TDXDraw::SurfacePixelAt(QPoint WidgetPixel) const {
  const QPoint Z = WidgetPixel + ScrollOffset();
  return QPoint(NaPlochu(Z.x(), Zoom_), NaPlochu(Z.y(), Zoom_));
}

QPoint TDXDraw::WidgetPixelOf(QPoint SurfacePixel) const {
  // The first zoomed pixel that maps to the surface pixel.
  const auto Prvni = [this](int P) {
    return static_cast<int>((static_cast<std::int64_t>(P) * Zoom_ + 99) / 100);
  };
  return QPoint(Prvni(SurfacePixel.x()), Prvni(SurfacePixel.y())) - ScrollOffset();
}

void TDXDraw::EnsureVisible(QPoint SurfacePixel) {
  EnsureVisible(QRect(SurfacePixel, QSize(1, 1)));
}

void TDXDraw::EnsureVisible(QRect Oblast) {
  if (Oblast.isEmpty()) {
    return;
  }
  // One axis: the rectangle's zoomed pixels [Od, Do) against the visible Delka from Posun.
  const auto Osa = [](QScrollBar* Pruh, int Od, int Do, int Delka) {
    int Posun = Pruh->value();
    if (Do - Posun > Delka) {
      Posun = Do - Delka;
    }
    if (Od < Posun) {
      Posun = Od;
    }
    Pruh->setValue(Posun);
  };
  Osa(horizontalScrollBar(), ZPlochy(Oblast.left(), Zoom_), ZPlochy(Oblast.right() + 1, Zoom_),
      Okno_.width());
  Osa(verticalScrollBar(), ZPlochy(Oblast.top(), Zoom_), ZPlochy(Oblast.bottom() + 1, Zoom_),
      Okno_.height());
}

void TDXDraw::mousePressEvent(QMouseEvent* Event) {
  emit MouseDown(SurfacePixelAt(PixelOf(Event->position())), Event->button());
}

void TDXDraw::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint Pixel = SurfacePixelAt(PixelOf(Event->position()));
  emit PointerAt(Pixel);
  if (Event->buttons() != Qt::NoButton) {
    emit MouseMove(Pixel, Event->buttons());
  }
}

void TDXDraw::mouseReleaseEvent(QMouseEvent* Event) {
  emit MouseUp(SurfacePixelAt(PixelOf(Event->position())), Event->button());
}

void TDXDraw::mouseDoubleClickEvent(QMouseEvent* Event) {
  emit MouseDoubleClick(SurfacePixelAt(PixelOf(Event->position())), Event->button());
}

void TDXDraw::wheelEvent(QWheelEvent* Event) {
  if (Event->modifiers() & Qt::ControlModifier) {
    const int Kroku = Event->angleDelta().y() / 120;
    if (Kroku != 0) {
      emit ZoomWheel(Kroku, PixelOf(Event->position()));
    }
    Event->accept();
    return;
  }
  QAbstractScrollArea::wheelEvent(Event);
}

bool TDXDraw::viewportEvent(QEvent* Event) {
  if (Event->type() == QEvent::Leave) {
    emit PointerLeft();
  }
  return QAbstractScrollArea::viewportEvent(Event);
}

bool TDXDraw::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return QFrame::event(Event);
    default:
      return QAbstractScrollArea::event(Event);
  }
}

void TDXDraw::keyPressEvent(QKeyEvent* Event) {
  bool Prijato = false;
  emit KeyPressed(Event, Prijato);
  if (Prijato) {
    Event->accept();
    return;
  }
  QAbstractScrollArea::keyPressEvent(Event);
}

void TDXDraw::resizeEvent(QResizeEvent* Event) {
  QAbstractScrollArea::resizeEvent(Event);
  UpdateScrollBars();
}

void TDXDraw::paintEvent(QPaintEvent* Event) {
  QPainter Painter(viewport());
  const QRect Oblast = Event->rect();
  const QPoint Posun = ScrollOffset();
  const QRgb Pozadi = palette().color(QPalette::Window).rgb();
  // The surface's own pixels, not a copy of them.
  const QImage Obraz = WrapImage(std::as_const(Surface_.Image()));
  if (Zoom_ == 100) {
    const QRect Plocha = QRect(QPoint(0, 0), Obraz.size()).translated(-Posun);
    Painter.fillRect(Oblast, QColor::fromRgb(Pozadi));
    const QRect Kresba = Oblast & Plocha;
    if (!Kresba.isEmpty()) {
      Painter.drawImage(Kresba, Obraz, Kresba.translated(Posun));
    }
  } else if (Zoom_ > 100) {
    if (Zvetseny_.Width() != Oblast.width() || Zvetseny_.Height() != Oblast.height()) {
      Zvetseny_ = TBitmapa(Oblast.width(), Oblast.height());
    }
    ZoomNearest(Surface_.Image(), Zoom_, BodOf(Oblast.topLeft() + Posun), Zvetseny_, Pozadi);
    Painter.drawImage(Oblast.topLeft(), WrapImage(std::as_const(Zvetseny_)));
  } else {
    Painter.fillRect(Oblast, QColor::fromRgb(Pozadi));
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF Cil(QPointF(-Posun.x(), -Posun.y()),
                     QSizeF(ZPlochy(Obraz.width(), Zoom_), ZPlochy(Obraz.height(), Zoom_)));
    Painter.setClipRect(Oblast);
    Painter.drawImage(Cil, Obraz);
  }
}

}  // namespace platform
