#include "platform/graphics/PngBytes.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstddef>
#include <cstring>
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
// or RGB triples.
struct TRadky {
  bool Paleta = false;
  int Bitu = 8;
  std::vector<png_color> Barvy;
  std::vector<png_byte> Data;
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

// Packs each row of Radky's 8-bit indices into Radky.Bitu bits an index, the first pixel in the
// highest bits, in place: a packed row never reaches past the indices still to be read.
// Stejny[Y]: row Y's indices are row Y - 1's, whose packed bytes are copied.
void Zabal(TRadky& Radky, std::size_t Sirka, std::size_t Vyska, const std::vector<bool>& Stejny) {
  const auto Bitu = static_cast<std::size_t>(Radky.Bitu);
  const std::size_t Delka = (Sirka * Bitu + 7) / 8;
  png_byte* const Data = Radky.Data.data();
  for (std::size_t Y = 0; Y < Vyska; ++Y) {
    png_byte* const Cil = Data + Y * Delka;
    if (Stejny[Y]) {
      std::memcpy(Cil, Cil - Delka, Delka);
      continue;
    }
    const png_byte* const Zdroj = Data + Y * Sirka;
    for (std::size_t B = 0; B < Delka; ++B) {
      unsigned Bajt = 0;
      for (std::size_t K = 0; K < 8 / Bitu; ++K) {
        const std::size_t X = B * (8 / Bitu) + K;
        Bajt = (Bajt << Bitu) | (X < Sirka ? Zdroj[X] : 0u);
      }
      Cil[B] = static_cast<png_byte>(Bajt);
    }
  }
  Radky.Delka = Delka;
  Radky.Data.resize(Delka * Vyska);
}

// The picture's colours in the order first met, or false when there are more than 256; the
// rows as indices into them, packed into the fewest bits that index the palette. A row equal
// to the row above (most rows of a maze picture) is copied, not looked up pixel by pixel.
bool Indexy(const TBitmapa& Obraz, TRadky& Radky) {
  TTabulkaBarev Tabulka;
  Radky.Delka = static_cast<std::size_t>(Obraz.Width());
  Radky.Data.resize(Radky.Delka * static_cast<std::size_t>(Obraz.Height()));
  png_byte* Cil = Radky.Data.data();
  // The sizes in locals: a store of a byte may alias any of the picture's fields.
  const int Sirka = Obraz.Width();
  const int Vyska = Obraz.Height();
  const std::size_t BajtuRadku = static_cast<std::size_t>(Sirka) * sizeof(TPixel);
  std::vector<bool> Stejny(static_cast<std::size_t>(Vyska), false);
  TPixel Posledni = Obraz.Row(0)[0] & 0x00FFFFFFu;
  png_byte Index = 0;
  if (!Tabulka.Index(Posledni, Radky.Barvy, Index)) {
    return false;
  }
  for (int Y = 0; Y < Vyska; ++Y) {
    const TPixel* Radek = Obraz.Row(Y);
    if (Y > 0 && std::memcmp(Radek, Obraz.Row(Y - 1), BajtuRadku) == 0) {
      std::memcpy(Cil, Cil - Sirka, static_cast<std::size_t>(Sirka));
      Cil += Sirka;
      Stejny[static_cast<std::size_t>(Y)] = true;
      continue;
    }
    for (int X = 0; X < Sirka; ++X) {
      const TPixel C = Radek[X] & 0x00FFFFFFu;
      if (C != Posledni) {
        Posledni = C;
        if (!Tabulka.Index(C, Radky.Barvy, Index)) {
          return false;
        }
      }
      *Cil++ = Index;
    }
  }
  Radky.Paleta = true;
  Radky.Bitu = BituIndexu(Radky.Barvy.size());
  if (Radky.Bitu < 8) {
    Zabal(Radky, static_cast<std::size_t>(Sirka), static_cast<std::size_t>(Vyska), Stejny);
  }
  return true;
}

void Trojice(const TBitmapa& Obraz, TRadky& Radky) {
  Radky.Paleta = false;
  Radky.Bitu = 8;
  Radky.Barvy.clear();
  Radky.Delka = 3 * static_cast<std::size_t>(Obraz.Width());
  Radky.Data.resize(Radky.Delka * static_cast<std::size_t>(Obraz.Height()));
  png_byte* Cil = Radky.Data.data();
  for (int Y = 0; Y < Obraz.Height(); ++Y) {
    const TPixel* Radek = Obraz.Row(Y);
    for (int X = 0; X < Obraz.Width(); ++X) {
      *Cil++ = static_cast<png_byte>(CervenaPixelu(Radek[X]));
      *Cil++ = static_cast<png_byte>(ZelenaPixelu(Radek[X]));
      *Cil++ = static_cast<png_byte>(ModraPixelu(Radek[X]));
    }
  }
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
    // Most rows of a maze picture repeat the row above: each byte less the one above it is
    // then a row of zeros, and the rest repeat the pattern of a cell. zlib's level 2 finds
    // them in a seventh of the time of its default level on the packed indices, for files
    // about as small (labyrinth.txt's path 3,659 bytes against 3,637 at 8 bits and level 6,
    // serpentine.txt's 2,547 against 3,348). The indices are known to lie in the palette:
    // libpng need not check each row's.
    png_set_filter(Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(Png, Z_DEFAULT_STRATEGY);
    png_set_compression_level(Png, 2);
    png_set_check_for_invalid_index(Png, 0);
  }
  png_set_rows(Png, Info, Ukazatele.data());
  png_write_png(Png, Info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(const TBitmapa& Obraz) {
  if (Obraz.IsNull()) {
    return {};
  }
  TRadky Radky;
  if (!Indexy(Obraz, Radky)) {
    Trojice(Obraz, Radky);
  }
  std::vector<png_bytep> Ukazatele(static_cast<std::size_t>(Obraz.Height()));
  for (std::size_t Y = 0; Y < Ukazatele.size(); ++Y) {
    Ukazatele[Y] = Radky.Data.data() + Y * Radky.Delka;
  }
  std::string Vystup;
  png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (Png == nullptr) {
    return {};
  }
  png_infop Info = png_create_info_struct(Png);
  const bool Ok = Info != nullptr &&
                  Zakoduj(Png, Info, Obraz.Width(), Obraz.Height(), Radky, Ukazatele, &Vystup);
  png_destroy_write_struct(&Png, Info != nullptr ? &Info : nullptr);
  return Ok ? Vystup : std::string();
}

}  // namespace platform
