#include "platform/widgets/DXDraw.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/graphics/Prenos.h"
#include "platform/widgets/QtObraz.h"

namespace platform {

namespace {

// The scroll value that brings the surface point Bod (one axis) under the widget pixel Kotva:
// the zoomed pixel that holds Bod, kept within those that show Bod's surface pixel.
int PosunPro(const TMrizkaZvetseni& M, double Bod, int Kotva) {
  const int Pixel = static_cast<int>(std::floor(Bod));
  int Z = static_cast<int>(std::floor(M.Zvetseny(Bod)));
  const int Prvni = M.Zvetseny(Pixel);
  const int Posledni = M.Zvetseny(Pixel + 1) - 1;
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

void TDXDraw::SetMrizka(int Modul, int MinRoztec, int MaxRoztec) {
  Modul_ = std::max(Modul, 2);
  MinRoztec_ = std::max(MinRoztec, 1);
  MaxRoztec_ = std::max(MaxRoztec, MinRoztec_);
  UpdateScrollBars();
  viewport()->update();
}

void TDXDraw::SetKreslic(TKreslic Kreslic) {
  Kreslic_ = std::move(Kreslic);
  viewport()->update();
}

int TDXDraw::Roztec() const {
  const std::int64_t Roztec = std::int64_t{Modul_} * Zoom_ / 100;
  return static_cast<int>(std::clamp<std::int64_t>(Roztec, MinRoztec_, MaxRoztec_));
}

QSize TDXDraw::ZoomedSize() const {
  const TMrizkaZvetseni M = Mrizka();
  return QSize(M.Zvetseny(Obsah_.width()), M.Zvetseny(Obsah_.height()));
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
  // The point under the anchor pixel's centre in surface coordinates, kept in fractions of a
  // pixel: it lies in the surface pixel under the anchor.
  SetZoom(Procent, SurfacePointAt(QPointF(Kotva) + QPointF(0.5, 0.5)), Kotva);
}

void TDXDraw::SetZoom(int Procent, QPointF Bod, QPoint Kotva) {
  Zoom_ = std::clamp(Procent, 1, 10000);
  UpdateScrollBars();
  const TMrizkaZvetseni M = Mrizka();
  horizontalScrollBar()->setValue(PosunPro(M, Bod.x(), Kotva.x()));
  verticalScrollBar()->setValue(PosunPro(M, Bod.y(), Kotva.y()));
  viewport()->update();
}

QPoint TDXDraw::SurfacePixelAt(QPoint WidgetPixel) const {
  const QPoint Z = WidgetPixel + ScrollOffset();
  const TMrizkaZvetseni M = Mrizka();
  return QPoint(M.Zdroj(Z.x()), M.Zdroj(Z.y()));
}

QPoint TDXDraw::WidgetPixelOf(QPoint SurfacePixel) const {
  const TMrizkaZvetseni M = Mrizka();
  return QPoint(M.Zvetseny(SurfacePixel.x()), M.Zvetseny(SurfacePixel.y())) - ScrollOffset();
}

QPointF TDXDraw::SurfacePointAt(QPointF WidgetPoint) const {
  const QPointF Z = WidgetPoint + QPointF(ScrollOffset());
  const TMrizkaZvetseni M = Mrizka();
  return QPointF(M.Zdroj(Z.x()), M.Zdroj(Z.y()));
}

QPointF TDXDraw::WidgetPointOf(QPointF SurfacePoint) const {
  const TMrizkaZvetseni M = Mrizka();
  return QPointF(M.Zvetseny(SurfacePoint.x()), M.Zvetseny(SurfacePoint.y())) -
         QPointF(ScrollOffset());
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
  const TMrizkaZvetseni M = Mrizka();
  Osa(horizontalScrollBar(), M.Zvetseny(Oblast.left()), M.Zvetseny(Oblast.right() + 1),
      Okno_.width());
  Osa(verticalScrollBar(), M.Zvetseny(Oblast.top()), M.Zvetseny(Oblast.bottom() + 1),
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
  const TMrizkaZvetseni M = Mrizka();
  // The window's colour beyond the zoomed surface alone, so that each pixel is painted once.
  const QRect Plocha =
      QRect(0, 0, M.Zvetseny(Surface_.Width()), M.Zvetseny(Surface_.Height())).translated(-Posun);
  const QRect Kresba = Oblast & Plocha;
  const QColor Pozadi = palette().color(QPalette::Window);
  for (const QRect& Mimo : QRegion(Oblast).subtracted(QRegion(Kresba))) {
    Painter.fillRect(Mimo, Pozadi);
  }
  if (Kresba.isEmpty() || PaintDirectly(Painter, Event->region(), Kresba)) {
    return;
  }
  const qreal Pomer = viewport()->devicePixelRatioF();
  if (M.Roztec == M.Modul && (Pomer == 1.0 || !Kreslic_)) {
    // The surface's own pixels, not a copy of them.
    Painter.drawImage(Kresba, WrapImage(std::as_const(Surface_.Image())), Kresba.translated(Posun));
    return;
  }
  // The repainted area at the pitch of device pixels: whole device pixels a cell, the picture
  // given the ratio of that pitch to the view's so that it covers the area exactly.
  const int Roztec =
      Kreslic_ ? std::max(1, static_cast<int>(std::lround(M.Roztec * Pomer))) : M.Roztec;
  const double Meritko = static_cast<double>(Roztec) / M.Roztec;
  const QPoint Od = Kresba.topLeft() + Posun;
  const TBod Pocatek{static_cast<int>(std::lround(Od.x() * Meritko)),
                     static_cast<int>(std::lround(Od.y() * Meritko))};
  const QSize Velikost(static_cast<int>(std::ceil(Kresba.width() * Meritko)),
                       static_cast<int>(std::ceil(Kresba.height() * Meritko)));
  if (!Zvetseny_ || Zvetseny_->Width() != Velikost.width() ||
      Zvetseny_->Height() != Velikost.height()) {
    Zvetseny_ = std::make_unique<TDirectDrawSurface>(Velikost.width(), Velikost.height());
  }
  if (Kreslic_) {
    Kreslic_(*Zvetseny_, Pocatek, Roztec);
    Zvetseny_->Canvas().Release();
  } else {
    ZoomMrizkou(Surface_.Image(), M, Pocatek, Zvetseny_->Pixels(), Pozadi.rgb());
  }
  QImage Obraz = WrapImage(std::as_const(Zvetseny_->Image()));
  Obraz.setDevicePixelRatio(Meritko);
  Painter.drawImage(Kresba.topLeft(), Obraz);
}

bool TDXDraw::PaintDirectly(QPainter& Painter, const QRegion& Oblast, const QRect& Kresba) {
  // The image behind the painter: the window's backing store, or the image a widget is
  // rendered into. Only a 32-bit one of our pixels' layout, not shared with another image.
  QPaintEngine* Engine = Painter.paintEngine();
  if (Engine == nullptr || Engine->type() != QPaintEngine::Raster) {
    return false;
  }
  QPaintDevice* Zarizeni = Engine->paintDevice();
  if (Zarizeni == nullptr || Zarizeni->devType() != QInternal::Image) {
    return false;
  }
  auto& Obraz = *static_cast<QImage*>(Zarizeni);
  const QImage::Format Format = Obraz.format();
  if ((Format != QImage::Format_RGB32 && Format != QImage::Format_ARGB32 &&
       Format != QImage::Format_ARGB32_Premultiplied) ||
      !Obraz.isDetached()) {
    return false;
  }
  // The widget's pixels map to the image's by a whole ratio and a whole offset.
  const QTransform T = Painter.deviceTransform();
  const qreal Pomer = viewport()->devicePixelRatioF();
  const int Nasobek = static_cast<int>(std::lround(Pomer));
  if (T.type() > QTransform::TxScale || T.m11() != Nasobek || T.m22() != Nasobek || Nasobek < 1 ||
      T.dx() != std::round(T.dx()) || T.dy() != std::round(T.dy())) {
    return false;
  }
  const TMrizkaZvetseni M = Mrizka();
  const bool Surovy = M.Roztec == M.Modul && Nasobek == 1;
  if (!Surovy && !Kreslic_) {
    return false;
  }
  const QPoint Odsazeni(static_cast<int>(T.dx()), static_cast<int>(T.dy()));
  // Only where the painter may paint: the repainted region, less whatever covers the widget.
  QRegion Smi = T.map(Oblast & Kresba) & QRect(QPoint(0, 0), Obraz.size());
  const QRegion Klip = Engine->systemClip();
  if (!Klip.isEmpty()) {
    Smi &= Klip;
  }
  const QPoint Posun = ScrollOffset();
  if (Surovy && StejneZapisy_ != Surface_.Zapisy()) {
    Stejne_ = StejneRadky(Surface_.Image(), Modul_);
    StejneZapisy_ = Surface_.Zapisy();
  }
  uchar* Bity = Obraz.bits();
  const auto Radek = static_cast<std::ptrdiff_t>(Obraz.bytesPerLine() / sizeof(TPixel));
  for (const QRect& Cast : Smi) {
    auto* Prvni = reinterpret_cast<TPixel*>(Bity + Cast.y() * Obraz.bytesPerLine()) + Cast.x();
    TBitmapa Cil = TBitmapa::Over(Prvni, Cast.width(), Cast.height(), Radek);
    // The device pixel of the scene drawn at the device's pitch that lands on Cast's corner.
    const QPoint Scena = Cast.topLeft() - Odsazeni + Posun * Nasobek;
    if (Surovy) {
      CopyRadky(Cil, Surface_.Image(), {Scena.x(), Scena.y(), Cast.width(), Cast.height()},
                Stejne_);
    } else {
      TDirectDrawSurface Plocha(std::move(Cil));
      Kreslic_(Plocha, TBod{Scena.x(), Scena.y()}, M.Roztec * Nasobek);
    }
  }
  ++DirectPaints_;
  return true;
}

}  // namespace platform
