#include "platform/graphics/PngBytes.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t MaxBarev = 256;

// Appends what libpng writes to the string given as its output.
void WriteBytes(png_structp Png, png_bytep Data, png_size_t Length) {
  static_cast<std::string*>(png_get_io_ptr(Png))
      ->append(reinterpret_cast<const char*>(Data), Length);
}

void Flush(png_structp) {}

// The rows to write and how: palette indices with their palette, packed Bitu bits an index,
// or RGB triples. Data holds each different row once, Delka bytes each; Radek gives each row
// of the picture, from the top, its row in Data.
struct TRadky {
  bool Paleta = false;
  int Bitu = 8;
  std::vector<png_color> Barvy;
  std::unique_ptr<png_byte[]> Data;
  std::vector<std::uint32_t> Radek;
  std::size_t Delka = 0;  // bytes a row
};

// The colours met so far and their indices: an open-addressing table of twice the palette's
// largest size, so that a lookup ends within a few slots.
class TTabulkaBarev {
 public:
  // The index of C, added when new; false when the palette is full and C is not in it.
  bool Index(TPixel C, std::vector<png_color>& Barvy, png_byte& Index) {
    for (std::size_t I = Hash(C);; I = (I + 1) % Slotu) {
      if (!Obsazeny_[I]) {
        if (Barvy.size() == MaxBarev) {
          return false;
        }
        Obsazeny_[I] = true;
        Barvy_[I] = C;
        Indexy_[I] = static_cast<png_byte>(Barvy.size());
        Barvy.push_back(png_color{static_cast<png_byte>(CervenaPixelu(C)),
                                  static_cast<png_byte>(ZelenaPixelu(C)),
                                  static_cast<png_byte>(ModraPixelu(C))});
        Index = Indexy_[I];
        return true;
      }
      if (Barvy_[I] == C) {
        Index = Indexy_[I];
        return true;
      }
    }
  }

 private:
  static constexpr std::size_t Slotu = 2 * MaxBarev;
  static std::size_t Hash(TPixel C) { return (C * 0x9E3779B1u) >> 23; }  // 9 bits: 0..511
  bool Obsazeny_[Slotu] = {};
  TPixel Barvy_[Slotu] = {};
  png_byte Indexy_[Slotu] = {};
};
static_assert(2 * MaxBarev == 512, "the hash gives 9 bits");

// The fewest bits of PNG's palette depths (1, 2, 4, 8) that index Barev colours.
int BituIndexu(std::size_t Barev) {
  return Barev <= 2 ? 1 : Barev <= 4 ? 2 : Barev <= 16 ? 4 : 8;
}

// The indices Z[0..K] packed into one byte of Bitu bits each, the first in the highest bits.
template <std::size_t Bitu, std::size_t... K>
png_byte Bajt(const png_byte* Z, std::index_sequence<K...>) {
  return static_cast<png_byte>(((static_cast<unsigned>(Z[K]) << (8 - Bitu * (K + 1))) | ...));
}

// The bytes of a row of Sirka indices of Bitu bits.
std::size_t DelkaRadku(std::size_t Sirka, int Bitu) {
  return (Sirka * static_cast<std::size_t>(Bitu) + 7) / 8;
}

// Sirka 8-bit indices at Zdroj packed into Bitu bits each at Cil, the first pixel in the highest
// bits, the bits past the last pixel zero.
template <std::size_t Bitu>
void ZabalRadek(const png_byte* const Zdroj, std::size_t Sirka, png_byte* const Cil) {
  constexpr std::size_t NaBajt = 8 / Bitu;
  const std::size_t Celych = Sirka / NaBajt;
  for (std::size_t B = 0; B < Celych; ++B) {
    Cil[B] = Bajt<Bitu>(Zdroj + B * NaBajt, std::make_index_sequence<NaBajt>());
  }
  if (Celych * NaBajt < Sirka) {
    png_byte Konec[NaBajt] = {};
    std::copy(Zdroj + Celych * NaBajt, Zdroj + Sirka, Konec);
    Cil[Celych] = Bajt<Bitu>(Konec, std::make_index_sequence<NaBajt>());
  }
}

void ZabalRadek(const png_byte* const Zdroj, std::size_t Sirka, int Bitu, png_byte* const Cil) {
  switch (Bitu) {
    case 1:
      ZabalRadek<1>(Zdroj, Sirka, Cil);
      break;
    case 2:
      ZabalRadek<2>(Zdroj, Sirka, Cil);
      break;
    case 4:
      ZabalRadek<4>(Zdroj, Sirka, Cil);
      break;
    default:
      std::memcpy(Cil, Zdroj, Sirka);
      break;
  }
}

// The Sirka indices of Bitu bits at Zdroj as 8-bit indices at Cil.
void RozbalRadek(const png_byte* const Zdroj, std::size_t Sirka, int Bitu, png_byte* const Cil) {
  const auto B = static_cast<std::size_t>(Bitu);
  const std::size_t NaBajt = 8 / B;
  const unsigned Maska = (1u << B) - 1;
  for (std::size_t X = 0; X < Sirka; ++X) {
    Cil[X] = static_cast<png_byte>((Zdroj[X / NaBajt] >> (8 - B * (X % NaBajt + 1))) & Maska);
  }
}

// The picture's colours in the order first met, row by row, and its rows as indices into them,
// band by band: a row equal to the row above (most rows of a maze picture) is neither looked up
// pixel by pixel nor kept again. Only the different rows are kept, packed in the fewest bits
// that index the colours met so far (the rows kept are packed afresh when a colour more needs
// a bit more), so a picture given in bands is never held whole.
class TIndexy {
 public:
  TIndexy(int Sirka, int Vyska, TRadky& Radky)
      : Sirka_(static_cast<std::size_t>(Sirka)),
        Vyska_(static_cast<std::size_t>(Vyska)),
        Radky_(Radky),
        Predchozi_(Sirka_),
        Indexy_(Sirka_) {
    Radky_.Bitu = 1;
    Radky_.Delka = DelkaRadku(Sirka_, Radky_.Bitu);
    // Room for every row, not touched: only the pages of the rows kept are ever used.
    Radky_.Data = std::make_unique_for_overwrite<png_byte[]>(Radky_.Delka * Vyska_);
    Radky_.Radek.reserve(Vyska_);
  }

  // The first Pocet rows of Pas; false when the picture has more than 256 colours.
  bool Pridej(const TBitmapa& Pas, int Pocet) {
    const std::size_t BajtuRadku = Sirka_ * sizeof(TPixel);
    for (int Y = 0; Y < Pocet; ++Y) {
      const TPixel* const Radek = Pas.Row(Y);
      const TPixel* const Nad = Y > 0                  ? Pas.Row(Y - 1)
                                : Radky_.Radek.empty() ? nullptr
                                                       : Predchozi_.data();
      if (Nad != nullptr && std::memcmp(Radek, Nad, BajtuRadku) == 0) {
        Radky_.Radek.push_back(Radky_.Radek.back());
        continue;
      }
      if (!IndexyRadku(Radek, Indexy_.data())) {
        return false;
      }
      const int Bitu = BituIndexu(Radky_.Barvy.size());
      if (Bitu > Radky_.Bitu) {
        Rozsir(Bitu);
      }
      Radky_.Radek.push_back(static_cast<std::uint32_t>(Ulozenych_));
      ZabalRadek(Indexy_.data(), Sirka_, Radky_.Bitu,
                 Radky_.Data.get() + Ulozenych_ * Radky_.Delka);
      ++Ulozenych_;
    }
    if (Pocet > 0) {
      std::memcpy(Predchozi_.data(), Pas.Row(Pocet - 1), BajtuRadku);
    }
    return true;
  }

  // The rows are then the palette's indices in the fewest bits that index it.
  void Finish() { Radky_.Paleta = true; }

 private:
  // Row's indices into Cil; false when the palette is full. Each pixel's colour is looked up
  // first in a small table of the colours met, one place for each, which holds all of a maze
  // picture's few: no branch on the colour, which changes every few pixels.
  bool IndexyRadku(const TPixel* const Radek, png_byte* Cil) {
    const std::size_t Sirka = Sirka_;
    for (std::size_t X = 0; X < Sirka; ++X) {
      const TPixel C = Radek[X] & 0x00FFFFFFu;
      TZnama& Z = Znama_[(C * 0x9E3779B1u) >> (32 - BituZnamych)];
      if (Z.Barva != C) [[unlikely]] {
        if (!Tabulka_.Index(C, Radky_.Barvy, Z.Index)) {
          return false;
        }
        Z.Barva = C;
      }
      Cil[X] = Z.Index;
    }
    return true;
  }

  // The rows kept packed afresh in Bitu bits an index, into room for every row at that depth.
  void Rozsir(int Bitu) {
    const std::size_t Delka = DelkaRadku(Sirka_, Bitu);
    auto Data = std::make_unique_for_overwrite<png_byte[]>(Delka * Vyska_);
    std::vector<png_byte> Rozbaleny(Sirka_);
    for (std::size_t R = 0; R < Ulozenych_; ++R) {
      RozbalRadek(Radky_.Data.get() + R * Radky_.Delka, Sirka_, Radky_.Bitu, Rozbaleny.data());
      ZabalRadek(Rozbaleny.data(), Sirka_, Bitu, Data.get() + R * Delka);
    }
    Radky_.Data = std::move(Data);
    Radky_.Bitu = Bitu;
    Radky_.Delka = Delka;
  }

  static constexpr TPixel Zadna = 0xFFFFFFFFu;  // no colour: the colours are 24-bit
  static constexpr int BituZnamych = 6;
  struct TZnama {
    TPixel Barva = Zadna;
    png_byte Index = 0;
  };

  std::size_t Sirka_;
  std::size_t Vyska_;
  TRadky& Radky_;
  std::vector<TPixel> Predchozi_;  // the last row of the band before
  std::vector<png_byte> Indexy_;   // the row being looked up, 8 bits an index
  std::size_t Ulozenych_ = 0;      // the different rows kept
  TTabulkaBarev Tabulka_;
  TZnama Znama_[std::size_t{1} << BituZnamych];
};

// Whether a band of Pocet rows of Pas goes on a picture of Sirka x Vyska pixels after Radku
// rows.
bool PasPasuje(const TBitmapa& Pas, int Pocet, int Sirka, int Vyska, std::size_t Radku) {
  return Pas.Width() == Sirka && Pocet >= 0 && Pocet <= Pas.Height() &&
         Radku + static_cast<std::size_t>(Pocet) <= static_cast<std::size_t>(Vyska);
}

// The rows as RGB triples, each row its own; false when the bands do not make up the picture.
bool Trojice(int Sirka, int Vyska, const TPasy& Pasy, TRadky& Radky) {
  Radky.Paleta = false;
  Radky.Bitu = 8;
  Radky.Barvy.clear();
  Radky.Radek.clear();
  Radky.Delka = 3 * static_cast<std::size_t>(Sirka);
  Radky.Data =
      std::make_unique_for_overwrite<png_byte[]>(Radky.Delka * static_cast<std::size_t>(Vyska));
  png_byte* Cil = Radky.Data.get();
  const bool Cele = Pasy([&](const TBitmapa& Pas, int Pocet) {
    if (!PasPasuje(Pas, Pocet, Sirka, Vyska, Radky.Radek.size())) {
      return false;
    }
    for (int Y = 0; Y < Pocet; ++Y) {
      const TPixel* Radek = Pas.Row(Y);
      Radky.Radek.push_back(static_cast<std::uint32_t>(Radky.Radek.size()));
      for (int X = 0; X < Sirka; ++X) {
        *Cil++ = static_cast<png_byte>(CervenaPixelu(Radek[X]));
        *Cil++ = static_cast<png_byte>(ZelenaPixelu(Radek[X]));
        *Cil++ = static_cast<png_byte>(ModraPixelu(Radek[X]));
      }
    }
    return true;
  });
  return Cele && Radky.Radek.size() == static_cast<std::size_t>(Vyska);
}

// Writes the file into Vystup; false when libpng fails. Only C calls between setjmp and the
// end, so a longjmp out of libpng skips no destructor.
bool Zakoduj(png_structp Png, png_infop Info, int Width, int Height, TRadky& Radky,
             std::vector<png_bytep>& Ukazatele, std::string* Vystup) {
  if (setjmp(png_jmpbuf(Png)) != 0) {
    return false;
  }
  png_set_write_fn(Png, Vystup, WriteBytes, Flush);
  png_set_IHDR(Png, Info, static_cast<png_uint_32>(Width), static_cast<png_uint_32>(Height),
               Radky.Bitu, Radky.Paleta ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (Radky.Paleta) {
    png_set_PLTE(Png, Info, Radky.Barvy.data(), static_cast<int>(Radky.Barvy.size()));
    // Most rows of a maze picture repeat the row above, and the rest repeat the pattern of a
    // cell: unfiltered, zlib finds each repeated row as one match a row back. Its level 2 finds
    // them in a seventh of the time of its default level on the packed indices, for files
    // about as small. (Each byte less the one above it, zlib's matches in the rows of zeros
    // made the files bigger and slower: labyrinth.txt 3,388 bytes against 3,290 unfiltered,
    // serpentine.txt 2,523 against 2,177.) The indices are known to lie in the palette:
    // libpng need not check each row's.
    png_set_filter(Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(Png, Z_DEFAULT_STRATEGY);
    png_set_compression_level(Png, 2);
    png_set_check_for_invalid_index(Png, 0);
  }
  png_set_rows(Png, Info, Ukazatele.data());
  png_write_png(Png, Info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(int Sirka, int Vyska, const TPasy& Pasy) {
  if (Sirka <= 0 || Vyska <= 0) {
    return {};
  }
  TRadky Radky;
  bool Paleta = true;
  {
    TIndexy Indexy(Sirka, Vyska, Radky);
    const bool Cele = Pasy([&](const TBitmapa& Pas, int Pocet) {
      if (!PasPasuje(Pas, Pocet, Sirka, Vyska, Radky.Radek.size())) {
        return false;
      }
      Paleta = Indexy.Pridej(Pas, Pocet);
      return Paleta;
    });
    if (Paleta && (!Cele || Radky.Radek.size() != static_cast<std::size_t>(Vyska))) {
      return {};
    }
    if (Paleta) {
      Indexy.Finish();
    }
  }
  // More than 256 colours: the bands once more, as RGB.
  if (!Paleta && !Trojice(Sirka, Vyska, Pasy, Radky)) {
    return {};
  }
  std::vector<png_bytep> Ukazatele(static_cast<std::size_t>(Vyska));
  for (std::size_t Y = 0; Y < Ukazatele.size(); ++Y) {
    Ukazatele[Y] = Radky.Data.get() + Radky.Radek[Y] * Radky.Delka;
  }
  std::string Vystup;
  png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (Png == nullptr) {
    return {};
  }
  png_infop Info = png_create_info_struct(Png);
  const bool Ok = Info != nullptr && Zakoduj(Png, Info, Sirka, Vyska, Radky, Ukazatele, &Vystup);
  png_destroy_write_struct(&Png, Info != nullptr ? &Info : nullptr);
  return Ok ? Vystup : std::string();
}

std::string EncodePng(const TBitmapa& Obraz) {
  if (Obraz.IsNull()) {
    return {};
  }
  return EncodePng(Obraz.Width(), Obraz.Height(),
                   [&Obraz](const TPouzijPas& Pouzij) { return Pouzij(Obraz, Obraz.Height()); });
}

}  // namespace platform
