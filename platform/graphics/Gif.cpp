#include "platform/graphics/Gif.h"

#include <gif_lib.h>

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace platform {

namespace {

constexpr int MaxBarev = 256;
constexpr int MaxDelay = 65535;

QRgb Barva(QRgb Pixel) {
  return Pixel & 0x00FFFFFFu;
}

const QRgb* Radek(const QImage& Image, int Y) {
  return reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
}

// Appends what giflib writes to the string the file was opened with.
int WriteBytes(GifFileType* Gif, const GifByteType* Bytes, int Count) {
  static_cast<std::string*>(Gif->UserData)
      ->append(reinterpret_cast<const char*>(Bytes), static_cast<std::size_t>(Count));
  return Count;
}

struct TMapDeleter {
  void operator()(ColorMapObject* Map) const { GifFreeMapObject(Map); }
};
using TMap = std::unique_ptr<ColorMapObject, TMapDeleter>;

// A colour map of Barvy, padded with black to the power of two (at least 2) that GIF needs.
TMap MakeMap(const std::vector<QRgb>& Barvy) {
  int Count = 2;
  while (Count < static_cast<int>(Barvy.size())) {
    Count *= 2;
  }
  std::vector<GifColorType> Colors(static_cast<std::size_t>(Count), GifColorType{0, 0, 0});
  for (std::size_t I = 0; I < Barvy.size(); ++I) {
    Colors[I] = GifColorType{static_cast<GifByteType>(qRed(Barvy[I])),
                             static_cast<GifByteType>(qGreen(Barvy[I])),
                             static_cast<GifByteType>(qBlue(Barvy[I]))};
  }
  return TMap(GifMakeMapObject(Count, Colors.data()));
}

// The smallest rectangle that holds every pixel where Image differs from Previous (both
// Format_RGB32 of one size); an empty one when they are equal.
QRect Zmena(const QImage& Image, const QImage& Previous) {
  const auto Bytes = static_cast<std::size_t>(Image.width()) * sizeof(QRgb);
  int Top = 0;
  while (Top < Image.height() && std::memcmp(Radek(Image, Top), Radek(Previous, Top), Bytes) == 0) {
    ++Top;
  }
  if (Top == Image.height()) {
    return {};
  }
  int Bottom = Image.height() - 1;
  while (std::memcmp(Radek(Image, Bottom), Radek(Previous, Bottom), Bytes) == 0) {
    --Bottom;
  }
  int Left = Image.width();
  int Right = -1;
  for (int Y = Top; Y <= Bottom; ++Y) {
    const QRgb* Row = Radek(Image, Y);
    const QRgb* Old = Radek(Previous, Y);
    for (int X = 0; X < Left; ++X) {
      if (Row[X] != Old[X]) {
        Left = X;
        break;
      }
    }
    for (int X = Image.width() - 1; X > Right; --X) {
      if (Row[X] != Old[X]) {
        Right = X;
        break;
      }
    }
  }
  return QRect(QPoint(Left, Top), QPoint(Right, Bottom));
}

}  // namespace

int GifDelay(int DelayMs) {
  if (DelayMs <= 0) {
    return 0;
  }
  const std::int64_t Setiny = (std::int64_t{DelayMs} + 5) / 10;
  return static_cast<int>(std::min<std::int64_t>(Setiny, MaxDelay));
}

TGifAnimace::TGifAnimace(int DelayMs) : Delay_(GifDelay(DelayMs)) {}

TGifAnimace::~TGifAnimace() {
  if (Gif_ != nullptr) {
    int Error = 0;
    EGifCloseFile(Gif_, &Error);
  }
}

bool TGifAnimace::Fail(const std::string& Popis) {
  Chyba_ = Popis;
  return false;
}

bool TGifAnimace::Open(const TPaleta& Globalni) {
  int Error = 0;
  Gif_ = EGifOpen(&Data_, WriteBytes, &Error);
  if (Gif_ == nullptr) {
    Failed_ = true;
    return Fail(std::string("chyba GIF: ") + GifErrorString(Error));
  }
  EGifSetGifVersion(Gif_, true);
  const TMap Map = MakeMap(Globalni.Barvy);
  // Loop forever: the application extension NETSCAPE2.0, sub-block 1 with a count of 0.
  const GifByteType Aplikace[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  const GifByteType Smycka[] = {1, 0, 0};
  const bool Ok =
      Map != nullptr &&
      EGifPutScreenDesc(Gif_, Predchozi_.width(), Predchozi_.height(), 8, 0, Map.get()) == GIF_OK &&
      EGifPutExtensionLeader(Gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
      EGifPutExtensionBlock(Gif_, sizeof(Aplikace), Aplikace) == GIF_OK &&
      EGifPutExtensionBlock(Gif_, sizeof(Smycka), Smycka) == GIF_OK &&
      EGifPutExtensionTrailer(Gif_) == GIF_OK;
  if (!Ok) {
    Failed_ = true;
    return Fail(std::string("chyba GIF: ") + GifErrorString(Gif_->Error));
  }
  return true;
}

bool TGifAnimace::AddSnimek(const QImage& Snimek) {
  const std::string Cislo = "snimek " + std::to_string(Snimku_ + 1);
  if (Closed_) {
    return Fail("animace je uz ukoncena");
  }
  if (Failed_) {
    return false;
  }
  if (Snimek.isNull()) {
    return Fail(Cislo + " je prazdny");
  }
  if (Snimku_ > 0 && Snimek.size() != Predchozi_.size()) {
    return Fail(Cislo + " ma velikost " + std::to_string(Snimek.width()) + " x " +
                std::to_string(Snimek.height()) + ", prvni snimek " +
                std::to_string(Predchozi_.width()) + " x " + std::to_string(Predchozi_.height()));
  }
  // Shares the caller's pixels when they are Format_RGB32 already. A pixel that differs from
  // the previous frame's in its alpha byte alone only widens the stored rectangle.
  const QImage Image = Snimek.convertToFormat(QImage::Format_RGB32);

  QRect Oblast = Image.rect();
  if (Snimku_ > 0) {
    Oblast = Zmena(Image, Predchozi_);
    if (Oblast.isEmpty()) {
      Oblast = QRect(0, 0, 1, 1);
    }
  }

  // The frame's colours in its area, and whether the global palette holds them all.
  TPaleta Vlastni;
  bool VGlobalni = Snimku_ > 0;
  QRgb Posledni = 0;
  bool Prvni = true;
  for (int Y = Oblast.top(); Y <= Oblast.bottom(); ++Y) {
    const QRgb* Row = Radek(Image, Y);
    for (int X = Oblast.left(); X <= Oblast.right(); ++X) {
      const QRgb C = Barva(Row[X]);
      if (!Prvni && C == Posledni) {
        continue;
      }
      Prvni = false;
      Posledni = C;
      if (Vlastni.Indexy.count(C) == 0) {
        if (static_cast<int>(Vlastni.Barvy.size()) == MaxBarev) {
          return Fail(Cislo + " ma vice nez 256 barev");
        }
        Vlastni.Indexy.emplace(C, static_cast<unsigned char>(Vlastni.Barvy.size()));
        Vlastni.Barvy.push_back(C);
        VGlobalni = VGlobalni && Globalni_.Indexy.count(C) != 0;
      }
    }
  }

  if (Snimku_ == 0) {
    Predchozi_ = Image;
    Globalni_ = Vlastni;
    if (!Open(Globalni_)) {
      return false;
    }
    VGlobalni = true;
  }
  const TPaleta& Paleta = VGlobalni ? Globalni_ : Vlastni;
  const TMap Lokalni = VGlobalni ? TMap() : MakeMap(Vlastni.Barvy);

  GraphicsControlBlock Gcb{};
  Gcb.DisposalMode = DISPOSE_DO_NOT;
  Gcb.UserInputFlag = false;
  Gcb.DelayTime = Delay_;
  Gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType Rizeni[4];
  const auto Delka = static_cast<int>(EGifGCBToExtension(&Gcb, Rizeni));
  bool Ok = (VGlobalni || Lokalni != nullptr) &&
            EGifPutExtension(Gif_, GRAPHICS_EXT_FUNC_CODE, Delka, Rizeni) == GIF_OK &&
            EGifPutImageDesc(Gif_, Oblast.left(), Oblast.top(), Oblast.width(), Oblast.height(),
                             false, Lokalni.get()) == GIF_OK;
  std::vector<GifPixelType> Line(static_cast<std::size_t>(Oblast.width()));
  GifPixelType Index = 0;
  for (int Y = Oblast.top(); Ok && Y <= Oblast.bottom(); ++Y) {
    const QRgb* Row = Radek(Image, Y);
    for (int X = Oblast.left(); X <= Oblast.right(); ++X) {
      const QRgb C = Barva(Row[X]);
      if (X == Oblast.left() || C != Posledni) {
        Posledni = C;
        Index = Paleta.Indexy.at(C);
      }
      Line[static_cast<std::size_t>(X - Oblast.left())] = Index;
    }
    Ok = EGifPutLine(Gif_, Line.data(), Oblast.width()) == GIF_OK;
  }
  // giflib keeps a copy of a frame's own palette and forgets it, unfreed, at the next frame
  // that has none; the copy is not needed once the frame's description is written.
  if (Gif_->Image.ColorMap != nullptr) {
    GifFreeMapObject(Gif_->Image.ColorMap);
    Gif_->Image.ColorMap = nullptr;
  }
  if (!Ok) {
    Failed_ = true;
    return Fail(std::string("chyba GIF: ") + GifErrorString(Gif_->Error));
  }
  Predchozi_ = Image;
  ++Snimku_;
  return true;
}

std::string TGifAnimace::Finish() {
  if (Closed_) {
    Fail("animace je uz ukoncena");
    return {};
  }
  Closed_ = true;
  if (Failed_) {
    return {};
  }
  if (Gif_ == nullptr) {
    Fail("animace nema zadny snimek");
    return {};
  }
  int Error = 0;
  const int Vysledek = EGifCloseFile(Gif_, &Error);
  Gif_ = nullptr;
  if (Vysledek != GIF_OK) {
    Fail(std::string("chyba GIF: ") + GifErrorString(Error));
    return {};
  }
  return std::move(Data_);
}

TGifVysledek EncodeGif(const std::vector<QImage>& Snimky, int DelayMs) {
  TGifAnimace Animace(DelayMs);
  for (const QImage& Snimek : Snimky) {
    if (!Animace.AddSnimek(Snimek)) {
      return {{}, Animace.Chyba()};
    }
  }
  TGifVysledek Vysledek;
  Vysledek.Data = Animace.Finish();
  Vysledek.Chyba = Vysledek.Data.empty() ? Animace.Chyba() : std::string();
  return Vysledek;
}

}  // namespace platform
