/*
 * Encodes an animated GIF into memory through giflib, one frame at a time. The first Add takes
 * that frame's colours as the global palette and calls Open, which writes the screen descriptor
 * and a loop extension into Data_. Each later Add finds the rectangle that differs from
 * Predchozi_, gathers its colours, writes them through the global or a local map, then brings
 * Predchozi_ up to date. Failed_ sticks after a giflib error and Closed_ after Finish, which
 * closes giflib's file and hands back the bytes.
 */
#include "platform/graphics/Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace platform {

namespace {

constexpr int MaxBarev = 256;
constexpr int MaxDelay = 65535;

// The alpha byte is dropped so that colours are compared and looked up as RGB alone.
TPixel Barva(TPixel Pixel) {
  return Pixel & 0x00FFFFFFu;
}

const TPixel* Radek(const TBitmapa& Image, int Y) {
  return Image.Row(Y);
}

// The pixels Left <= x <= Right, Top <= y <= Bottom; empty when Right < Left.
struct TOblast {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;
  bool IsEmpty() const { return Right < Left || Bottom < Top; }
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
};

// Appends what giflib writes to the string the file was opened with.
int WriteBytes(GifFileType* Gif, const GifByteType* Bytes, int Count) {
  // UserData is the Data_ string given to EGifOpen, and returning Count tells giflib that every
  // byte was taken.
  static_cast<std::string*>(Gif->UserData)
      ->append(reinterpret_cast<const char*>(Bytes), static_cast<std::size_t>(Count));
  return Count;
}

struct TMapDeleter {
  void operator()(ColorMapObject* Map) const { GifFreeMapObject(Map); }
};
using TMap = std::unique_ptr<ColorMapObject, TMapDeleter>;

// A colour map of Barvy, padded with black to the power of two (at least 2) that GIF needs.
TMap MakeMap(const std::vector<TPixel>& Barvy) {
  // For example, 5 colours double 2 to 4 and then to 8 entries, while 0 to 2 colours keep 2.
  int Count = 2;
  while (Count < static_cast<int>(Barvy.size())) {
    Count *= 2;
  }
  std::vector<GifColorType> Colors(static_cast<std::size_t>(Count), GifColorType{0, 0, 0});
  for (std::size_t I = 0; I < Barvy.size(); ++I) {
    Colors[I] = GifColorType{static_cast<GifByteType>(CervenaPixelu(Barvy[I])),
                             static_cast<GifByteType>(ZelenaPixelu(Barvy[I])),
                             static_cast<GifByteType>(ModraPixelu(Barvy[I]))};
  }
  return TMap(GifMakeMapObject(Count, Colors.data()));
}

// The smallest rectangle that holds every pixel where Image differs from Previous (both of one
// size), looked for inside V (which lies inside both) only; an empty one when they are equal
// there.
TOblast Zmena(const TBitmapa& Image, const TBitmapa& Previous, const TOblast& V) {
  if (V.IsEmpty()) {
    return {};
  }
  const auto Bytes = static_cast<std::size_t>(V.Width()) * sizeof(TPixel);
  const auto Stejny = [&](int Y) {
    return std::memcmp(Radek(Image, Y) + V.Left, Radek(Previous, Y) + V.Left, Bytes) == 0;
  };
  int Top = V.Top;
  // Whole rows across V are compared first, so each unchanged row costs one memcmp.
  while (Top <= V.Bottom && Stejny(Top)) {
    ++Top;
  }
  if (Top > V.Bottom) {
    return {};
  }
  int Bottom = V.Bottom;
  // No bound is needed here, because row Top differs, so the scan stops there at the latest.
  while (Stejny(Bottom)) {
    --Bottom;
  }
  // Left starts past V and Right starts before it, so the first differing pixel narrows them. Each
  // later row then scans only left of the current Left and right of the current Right.
  int Left = V.Right + 1;
  int Right = V.Left - 1;
  for (int Y = Top; Y <= Bottom; ++Y) {
    const TPixel* Row = Radek(Image, Y);
    const TPixel* Old = Radek(Previous, Y);
    for (int X = V.Left; X < Left; ++X) {
      if (Row[X] != Old[X]) {
        Left = X;
        break;
      }
    }
    for (int X = V.Right; X > Right; --X) {
      if (Row[X] != Old[X]) {
        Right = X;
        break;
      }
    }
  }
  return TOblast{Left, Top, Right, Bottom};
}

}  // namespace

int GifDelay(int DelayMs) {
  if (DelayMs <= 0) {
    return 0;
  }
  // The sum is taken in 64 bits, so a DelayMs near the int maximum cannot overflow. Adding 5
  // rounds halves up, so 25 ms gives 3.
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

bool TGifAnimace::Open(const TPaleta& Globalni, int Width, int Height) {
  int Error = 0;
  // This runs once, from the first frame's Add, and every byte giflib writes goes to Data_ through
  // WriteBytes.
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
  // The && chain stops at the first failing call, and a null Map fails before giflib writes
  // anything.
  const bool Ok = Map != nullptr &&
                  EGifPutScreenDesc(Gif_, Width, Height, 8, 0, Map.get()) == GIF_OK &&
                  EGifPutExtensionLeader(Gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                  EGifPutExtensionBlock(Gif_, sizeof(Aplikace), Aplikace) == GIF_OK &&
                  EGifPutExtensionBlock(Gif_, sizeof(Smycka), Smycka) == GIF_OK &&
                  EGifPutExtensionTrailer(Gif_) == GIF_OK;
  if (!Ok) {
    // Failed_ makes every later Add and Finish give up. Gif_ stays open, and the destructor closes
    // it.
    Failed_ = true;
    return Fail(std::string("chyba GIF: ") + GifErrorString(Gif_->Error));
  }
  return true;
}

bool TGifAnimace::AddSnimek(const TBitmapa& Snimek) {
  return Add(Snimek, nullptr, nullptr);
}

bool TGifAnimace::AddSnimek(TBitmapa&& Snimek) {
  // Snimek is an lvalue here, and passing its address lets Add move it into Predchozi_ once it is
  // encoded.
  return Add(Snimek, &Snimek, nullptr);
}

bool TGifAnimace::AddSnimek(const TBitmapa& Snimek, const TZmenenaOblast& Zmeny) {
  return Add(Snimek, nullptr, &Zmeny);
}

bool TGifAnimace::Add(const TBitmapa& Snimek, TBitmapa* Prevzaty, const TZmenenaOblast* Zmeny) {
  const std::string Cislo = "snimek " + std::to_string(Snimku_ + 1);
  // Closed_ is checked first, so an Add after Finish reports the end; after a giflib failure the
  // earlier message is kept.
  if (Closed_) {
    return Fail("animace je uz ukoncena");
  }
  if (Failed_) {
    return false;
  }
  if (Snimek.IsNull()) {
    return Fail(Cislo + " je prazdny");
  }
  if (Snimku_ > 0 &&
      (Snimek.Width() != Predchozi_.Width() || Snimek.Height() != Predchozi_.Height())) {
    return Fail(Cislo + " ma velikost " + std::to_string(Snimek.Width()) + " x " +
                std::to_string(Snimek.Height()) + ", prvni snimek " +
                std::to_string(Predchozi_.Width()) + " x " + std::to_string(Predchozi_.Height()));
  }
  // A pixel that differs from the previous frame's in its alpha byte alone only widens the
  // stored rectangle.
  const TBitmapa& Image = Snimek;

  const TOblast Cely{0, 0, Image.Width() - 1, Image.Height() - 1};
  // The area where pixels may differ from the previous frame's: Zmeny within the picture.
  TOblast Hledat = Cely;
  // Zmeny is clipped to the picture. With an image width of 5, X = -3 and Sirka 10 give columns
  // 0..4, while a negative Sirka leaves Right below Left, which is an empty area.
  if (Zmeny != nullptr && Snimku_ > 0) {
    Hledat = TOblast{std::max(Zmeny->X, 0), std::max(Zmeny->Y, 0),
                     std::min(Zmeny->X + std::max(Zmeny->Sirka, 0), Image.Width()) - 1,
                     std::min(Zmeny->Y + std::max(Zmeny->Vyska, 0), Image.Height()) - 1};
  }
  TOblast Oblast = Cely;
  if (Snimku_ > 0) {
    Oblast = Zmena(Image, Predchozi_, Hledat);
    // A frame with no change still writes one pixel, the top-left one. It equals the previous
    // frame's pixel there, so the shown picture stays as it was.
    if (Oblast.IsEmpty()) {
      Oblast = TOblast{0, 0, 0, 0};
    }
  }

  // The frame's colours in its area, and whether the global palette holds them all.
  TPaleta Vlastni;
  // For the first frame this starts false and is set true after Open. For later frames it turns
  // false at the first colour missing from Globalni_.
  bool VGlobalni = Snimku_ > 0;
  TPixel Posledni = 0;
  bool Prvni = true;
  for (int Y = Oblast.Top; Y <= Oblast.Bottom; ++Y) {
    const TPixel* Row = Radek(Image, Y);
    for (int X = Oblast.Left; X <= Oblast.Right; ++X) {
      const TPixel C = Barva(Row[X]);
      // A run of one colour is looked up once. Prvni forces the lookup of the first pixel, because
      // Posledni holds no colour yet.
      if (!Prvni && C == Posledni) {
        continue;
      }
      Prvni = false;
      Posledni = C;
      if (Vlastni.Indexy.count(C) == 0) {
        // The refusal comes before anything is written or stored, so the animation stays as it
        // was.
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
    // The first frame's own colours become the global palette, so that frame always uses it.
    Globalni_ = Vlastni;
    if (!Open(Globalni_, Image.Width(), Image.Height())) {
      return false;
    }
    VGlobalni = true;
  }
  const TPaleta& Paleta = VGlobalni ? Globalni_ : Vlastni;
  // A local map is made only when the global one lacks some colour. The VGlobalni || Lokalni !=
  // nullptr test below then refuses a failed MakeMap.
  const TMap Lokalni = VGlobalni ? TMap() : MakeMap(Vlastni.Barvy);

  GraphicsControlBlock Gcb{};
  // Because the frame is not disposed, the next frame's rectangle is drawn over this whole
  // picture, which lets later frames store only their changes.
  Gcb.DisposalMode = DISPOSE_DO_NOT;
  Gcb.UserInputFlag = false;
  Gcb.DelayTime = Delay_;
  Gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType Rizeni[4];
  const auto Delka = static_cast<int>(EGifGCBToExtension(&Gcb, Rizeni));
  bool Ok = (VGlobalni || Lokalni != nullptr) &&
            EGifPutExtension(Gif_, GRAPHICS_EXT_FUNC_CODE, Delka, Rizeni) == GIF_OK &&
            EGifPutImageDesc(Gif_, Oblast.Left, Oblast.Top, Oblast.Width(), Oblast.Height(), false,
                             Lokalni.get()) == GIF_OK;
  std::vector<GifPixelType> Line(static_cast<std::size_t>(Oblast.Width()));
  GifPixelType Index = 0;
  for (int Y = Oblast.Top; Ok && Y <= Oblast.Bottom; ++Y) {
    const TPixel* Row = Radek(Image, Y);
    for (int X = Oblast.Left; X <= Oblast.Right; ++X) {
      const TPixel C = Barva(Row[X]);
      // X == Oblast.Left forces a lookup at each row's start, so the Posledni left over from the
      // colour scan is never reused.
      if (X == Oblast.Left || C != Posledni) {
        Posledni = C;
        // at() always finds C, because the chosen palette holds every colour of Oblast.
        Index = Paleta.Indexy.at(C);
      }
      Line[static_cast<std::size_t>(X - Oblast.Left)] = Index;
    }
    Ok = EGifPutLine(Gif_, Line.data(), Oblast.Width()) == GIF_OK;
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
  if (Prevzaty != nullptr) {
    // Snimek and *Prevzaty are one object, so Image is not read after this move.
    Predchozi_ = std::move(*Prevzaty);
  } else if (Zmeny != nullptr && Snimku_ > 0) {
    // Outside the changed area the previous frame is this one already.
    if (!Oblast.IsEmpty()) {
      // Only Oblast is copied: inside Hledat nothing else differs, and outside Hledat the caller
      // vouches that the pixels are the previous frame's.
      for (int Y = Oblast.Top; Y <= Oblast.Bottom; ++Y) {
        std::memcpy(Predchozi_.Row(Y) + Oblast.Left, Radek(Image, Y) + Oblast.Left,
                    static_cast<std::size_t>(Oblast.Width()) * sizeof(TPixel));
      }
    }
  } else {
    // The copy has packed pixels of its own, even when Image was made by Over().
    Predchozi_ = Image;
  }
  ++Snimku_;
  return true;
}

std::string TGifAnimace::Finish() {
  if (Closed_) {
    Fail("animace je uz ukoncena");
    return {};
  }
  // Closed_ is set before the other checks, so any later call reports that the animation has
  // ended.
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
  // Gif_ is cleared so that the destructor does not close the file a second time, whatever the
  // result.
  Gif_ = nullptr;
  if (Vysledek != GIF_OK) {
    Fail(std::string("chyba GIF: ") + GifErrorString(Error));
    return {};
  }
  return std::move(Data_);
}

TGifVysledek EncodeGif(const std::vector<TBitmapa>& Snimky, int DelayMs) {
  TGifAnimace Animace(DelayMs);
  for (const TBitmapa& Snimek : Snimky) {
    if (!Animace.AddSnimek(Snimek)) {
      return {{}, Animace.Chyba()};
    }
  }
  TGifVysledek Vysledek;
  Vysledek.Data = Animace.Finish();
  // Chyba is left empty only when there are bytes, because Ok() looks at Chyba alone.
  Vysledek.Chyba = Vysledek.Data.empty() ? Animace.Chyba() : std::string();
  return Vysledek;
}

}  // namespace platform
