// The maze: its content, the editing operations, the text file and the path search.
//
// Coordinates: a cell is (x, y), x the column counted from 0 to the right, y the row counted
// from 0 downwards (row 0 is the file's first row line). Every grid is indexed [x][y].
// Cell values: '.' free (the only cell the search enters and the heroine or the television may
// stand on), 'X' wall, any other character an obstacle; 0 in a cell that was never filled.
//
// The model has fixed capacities and allocates nothing but the strings it takes or returns.
// Expected failures are small result codes (0 = success) and a failing call changes nothing;
// file-system faults and a header without width or height leave LoadFromFile/SaveToFile as the
// exceptions declared below.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvela {

inline constexpr int MaxRozmer = 80;       // at most 80 columns and 80 rows
inline constexpr int MaxZvedu = 64;        // scouts in the table
inline constexpr int MaxTrasa = 8;         // patrol cells of one scout
inline constexpr int MaxBodu = 80 * 80;    // path cells: a shortest path visits each cell once
inline constexpr int MaxFronta = 80 * 80;  // queue entries: each cell enters the queue once

// A cell position (X the column, Y the row), or the size of a new maze (X width, Y height).
struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// One scout. Trasa[k] is the cell the scout stands on after step k+1 of its move string;
// entries DelkaTrasy..7 repeat the last cell reached (Pos when the string was empty).
struct TZved {
  TPoint Pos;
  TPoint Trasa[MaxTrasa] = {};
  std::int32_t DelkaTrasy = 0;
};

// The maze's content as a plain record. Only the cells with x < Sirka and y < Vyska and the
// first PocetZvedu scouts are meaningful.
struct TBludisteData {
  char16_t Pole[MaxRozmer][MaxRozmer] = {};
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  std::int32_t OrvelaX = 0;
  std::int32_t OrvelaY = 0;
  std::int32_t TelevizorX = 0;
  std::int32_t TelevizorY = 0;
  std::int32_t PocetZvedu = 0;
  TZved Zvedove[MaxZvedu] = {};
};

// The result of a search: Delka cells from the heroine's cell (Body[0]) to the television's
// (Body[Delka-1]), consecutive cells neighbours; Delka is -1 when there is no path, and then no
// entry of Body is written. Entries from Delka on are never written by the search.
struct TCesta {
  std::int32_t Delka = 0;
  TPoint Body[MaxBodu] = {};
};

// The fewest obstacles to clear (FindPrekazky): Pocet obstacle cells on a route of Delka cells,
// Body[0] the heroine's cell, Body[Delka-1] the television's, consecutive cells neighbours;
// Prekazka[i] tells whether Body[i] is one of the obstacles. Pocet is -1 (and Delka 0) when the
// sizes or positions are out of range. Entries from Delka on stay zero.
struct TPrekazky {
  std::int32_t Pocet = -1;
  std::int32_t Delka = 0;
  TPoint Body[MaxBodu] = {};
  bool Prekazka[MaxBodu] = {};
};

// A way past the scouts (FindBezpecnaCesta): Kroku steps, Body[t] the heroine's cell at step
// t = 0..Kroku (a wait repeats the cell); Kroku is -1 and Body empty when there is none.
struct TBezpecnaCesta {
  std::int32_t Kroku = -1;
  std::vector<TPoint> Body;
};

// A search's working storage (see maze/Cesta.h): the framed grid of step counts and the queue.
struct TPracovniPamet {
  static constexpr int SRamem = MaxRozmer + 2;  // side of the framed grid
  std::int32_t Fronta[MaxFronta] = {};
  std::int32_t DelkaFronty = 0;
  std::int32_t ZacatekFronty = 0;
  std::int32_t Vzdalenost[SRamem][SRamem] = {};
};

// A file could not be opened, read, created or written. what() names the file and the
// system's reason.
class EMazeFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's header lacks the width or the height. what() names the file and the missing item.
class EMazeHeaderError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// The one maze of the application. A new object is all zeros: size 0 x 0, heroine and
// television at (0, 0), no scouts, every cell code 0.
// Its content is the fields of TBludisteData, with their meanings, and the file's lines after
// the maze's last row (Dodatek), and nothing else: the searches' working storage lives outside
// the object (thread_local in maze/Cesta.cpp and maze/BezpecnaCesta.cpp), so that a new maze
// clears only its content.
class TBludiste : public TBludisteData {
 public:
  // The bytes of the file after the line end of the maze's last row line, up to the end of the
  // file or its first Ctrl-Z (not included), exactly as the file held them: the lines the maze
  // itself does not use, such as the level's title and its solution (maze/Reseni.h). The reader
  // replaces them with the file's own (empty when the file has none), the writer writes them
  // back unchanged after the last row, and NewBludiste empties them.
  std::string Dodatek;

  // Makes an empty maze of Size.X columns and Size.Y rows: all 6400 cells '.', heroine at
  // (0, 0), television at (Sirka-1, Vyska-1), no scouts, no Dodatek. 1 when a side lies outside
  // 1..80.
  std::uint8_t NewBludiste(TPoint Size);
  // Moves the heroine / the television to P. 1 when P lies outside the maze, 2 when the cell
  // is not '.'. Neither looks at the other figure or at the scouts.
  std::uint8_t SetOrvela(TPoint P);
  std::uint8_t SetTelevizor(TPoint P);
  // Puts Hodnota, any cell character, into cell P. 1 when P lies outside the maze, 2 when
  // Hodnota is not '.' and P is the heroine's or the television's cell.
  std::uint8_t SetBunka(TPoint P, char16_t Hodnota);
  // Appends a scout starting at Start whose patrol follows Moves ('<' '>' '^' 'v'; any other
  // character is a step that stays in place). Only the first 8 steps are kept; a step past a
  // coordinate's limit wraps to the other limit. 1 when the table already holds 64 scouts. No
  // position is tested against the maze.
  std::uint8_t AddZved(TPoint Start, std::u16string_view Moves);
  // Removes scout Index; the later scouts move down one place and the freed last entry becomes
  // a default TZved. 1 for an index outside 0..PocetZvedu-1.
  std::uint8_t RemoveZved(int Index);
  // The move string that leads from scout Index's Pos through its patrol, each step read with
  // AddZved's wrap-around, so that a patrol made of the four moves reads back as it was given
  // (steps that stay in place are left out); empty for an index outside 0..PocetZvedu-1.
  std::u16string ZvedTrasaToStr(int Index) const;
  // Copies the content into Dest: the cells inside the maze and the scouts in use; the rest
  // of Dest keeps what it held.
  void GetData(TBludisteData& Dest) const;

  // Reads a maze file. 0 read; 1 no file of that name exists; 2 the file ended before all row
  // lines were read (the rows read so far stay in the model, Dodatek is empty); 3 the header's
  // width or height is above 80 (nothing changed). Dodatek is emptied once the header is taken
  // and then holds the lines after the last row. Throws EMazeFileError, EMazeHeaderError.
  std::uint8_t LoadFromFile(const std::filesystem::path& FileName);
  // Reads a maze file's bytes already in memory, as LoadFromFile reads them (results 0, 2, 3);
  // Jmeno names the file in the EMazeHeaderError.
  std::uint8_t LoadFromBytes(std::string_view Bytes, const std::string& Jmeno);
  // Writes the maze file (its rows, then Dodatek as it stands), replacing an existing one only
  // once the new content is complete.
  // Throws EMazeFileError; the file it would have replaced is then intact.
  void SaveToFile(const std::filesystem::path& FileName) const;
  // The bytes SaveToFile writes.
  std::string SaveToBytes() const;

  // The shortest path from the heroine to the television through '.' cells (scouts do not
  // block it); Delka -1 when there is none or the maze's size or positions are out of range.
  // Its working storage is a thread_local TPracovniPamet, outside the object.
  TCesta FindCesta() const;
  // The fewest cells that are not '.' to clear so that a route leads from the heroine to the
  // television (her and its own cells count as free; scouts do not block), and the shortest
  // such route. Tie-break: each cell is entered from the first cell, in order of (obstacles,
  // steps) from her and then of reaching, that has it as its neighbour up, down, left or right
  // in turn; so with Pocet 0 the route is a shortest path, not always FindCesta's. Pocet -1
  // (Delka 0) when out of range; Pocet 0, Delka 1 when she stands on the television's cell.
  TPrekazky FindPrekazky() const;
  // The fewest steps to the television while the scouts walk their patrols (maze/Hlidky.h),
  // never caught on the way; Kroku 0 when she stands on it. Kroku -1 when there is none, when
  // her cell or the television's is not '.', or out of range. Its working buffer is
  // thread_local, outside the object (see maze/BezpecnaCesta.cpp).
  TBezpecnaCesta FindBezpecnaCesta() const;
};

}  // namespace orvela
