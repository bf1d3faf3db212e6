/*
 * Helpers shared by the maze tests. Temporary folders get unique names and files are written and
 * read byte for byte. RunInChild forks a child, limits its time and data, can strip root's
 * permission override, and sends the step's text back through a pipe. The parent reads until the
 * pipe closes, then waits for the child and turns its exit status into a TChildResult. The last
 * helpers fill a model with marker values and compare two maze contents field by field.
 */
#include "MazeTestFiles.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace orvela::test {

namespace {

// Gives each folder made by this process its own number, so names differ even if the random part
// repeats. It is atomic so that folders made at the same time still get different numbers.
std::atomic<unsigned> Pocitadlo{0};

// Takes the capabilities that let root pass permission checks out of every set of this process.
bool ZahodPrava() {
  // Version 3 of the interface uses two 32-bit words per capability set, hence the two-element
  // data array.
  __user_cap_header_struct Hlavicka{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct Data[2] = {};
  if (::syscall(SYS_capget, &Hlavicka, Data) != 0) {
    return false;
  }
  // Clearing these bits from the permitted set as well means the child cannot raise them back into
  // its effective set.
  const unsigned Prava =
      (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
  for (auto& D : Data) {
    D.effective &= ~Prava;
    D.permitted &= ~Prava;
    D.inheritable &= ~Prava;
  }
  return ::syscall(SYS_capset, &Hlavicka, Data) == 0;
}

// The process's data size in bytes as the system counts it against RLIMIT_DATA; 0 if unknown.
rlim_t DatovaVelikost() {
  std::ifstream Stav("/proc/self/status");
  std::string Slovo;
  // Reads whitespace-separated words until the "VmData:" label. The next word is the size in kB,
  // so 5120 becomes 5242880 bytes.
  while (Stav >> Slovo) {
    if (Slovo == "VmData:") {
      rlim_t Kb = 0;
      Stav >> Kb;
      return Kb * 1024;
    }
  }
  return 0;
}

// Exit status the child uses to say it could not drop the override. It is kept apart from 0 (the
// step returned) and 1 (a write to the pipe failed).
constexpr int KodPreskoceni = 77;

}  // namespace

TTempDir::TTempDir() {
  std::random_device Nahoda;
  // The process id keeps parallel test processes apart, and the counter keeps folders of one
  // process apart.
  Slozka = std::filesystem::temp_directory_path() /
           ("orvela-maze-test-" + std::to_string(::getpid()) + "-" +
            std::to_string(Pocitadlo.fetch_add(1)) + "-" + std::to_string(Nahoda()));
  std::filesystem::create_directories(Slozka);
}

TTempDir::~TTempDir() {
  std::error_code Ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(Slozka, Ec);
}

std::filesystem::path TTempDir::Write(const std::string& Name, std::string_view Bytes) const {
  const std::filesystem::path Soubor = Slozka / Name;
  std::ofstream Out(Soubor, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // The stream is checked after the write, so both a file that could not be opened and a failed
  // write throw.
  if (!Out) {
    throw std::runtime_error("cannot write test file " + Soubor.string());
  }
  return Soubor;
}

std::string ReadBytes(const std::filesystem::path& File) {
  std::ifstream In(File, std::ios::binary);
  // A file that cannot be opened leaves the stream failed and the two iterators equal, which gives
  // an empty string.
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

TChildResult RunInChild(const std::function<std::string()>& Step, unsigned Seconds,
                        bool DropOverride) {
  // The pipe is made before fork so both processes hold both ends. Each side then closes the end
  // it does not use.
  int Roura[2];
  if (::pipe(Roura) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const pid_t Dite = ::fork();
  if (Dite < 0) {
    throw std::runtime_error("fork failed");
  }
  if (Dite == 0) {
    ::close(Roura[0]);
    ::alarm(Seconds);
    // The data limit is set 256 MB above the child's current use. When that size cannot be read,
    // no limit is set.
    const rlim_t Data = DatovaVelikost();
    if (Data > 0) {
      const rlimit Mez{Data + (rlim_t{256} << 20), Data + (rlim_t{256} << 20)};
      ::setrlimit(RLIMIT_DATA, &Mez);
    }
    // Only a process running as root has an override to drop; for any other user this check is
    // skipped.
    if (DropOverride && ::geteuid() == 0 && !ZahodPrava()) {
      ::_exit(KodPreskoceni);
    }
    std::string Text;
    try {
      Text = Step();
    } catch (const std::exception& E) {
      Text = E.what();
    }
    // write may take fewer bytes than asked, so the loop continues from Hotovo. A failed write
    // ends the child with status 1.
    for (std::size_t Hotovo = 0; Hotovo < Text.size();) {
      const ssize_t N = ::write(Roura[1], Text.data() + Hotovo, Text.size() - Hotovo);
      if (N <= 0) {
        ::_exit(1);
      }
      Hotovo += static_cast<std::size_t>(N);
    }
    ::_exit(0);
  }
  ::close(Roura[1]);
  TChildResult Vysledek;
  char Buffer[4096];
  // read returns 0 only once every write end is closed, which is why the parent closed its own
  // copy first. Interrupted reads are retried.
  for (ssize_t N; (N = ::read(Roura[0], Buffer, sizeof Buffer)) != 0;) {
    if (N > 0) {
      Vysledek.Text.append(Buffer, static_cast<std::size_t>(N));
    } else if (errno != EINTR) {
      break;
    }
  }
  ::close(Roura[0]);
  int Stav = 0;
  while (::waitpid(Dite, &Stav, 0) < 0 && errno == EINTR) {
  }
  // Only a normal exit with status 0 keeps the text. A signal, such as SIGALRM from the alarm, or
  // any other exit code replaces the text with the cause.
  if (WIFEXITED(Stav) && WEXITSTATUS(Stav) == 0) {
    Vysledek.Returned = true;
  } else if (WIFEXITED(Stav) && WEXITSTATUS(Stav) == KodPreskoceni) {
    Vysledek.Skipped = true;
  } else if (WIFSIGNALED(Stav)) {
    Vysledek.Text = std::string("killed by signal ") + ::strsignal(WTERMSIG(Stav));
  } else {
    Vysledek.Text = "exited with code " + std::to_string(WEXITSTATUS(Stav));
  }
  return Vysledek;
}

void FillWithMarkers(TBludiste& B) {
  // Every cell of the table gets 'Q', including cells outside Sirka and Vyska.
  for (auto& Sloupec : B.Pole) {
    for (auto& Bunka : Sloupec) {
      Bunka = u'Q';
    }
  }
  B.Sirka = 9;
  B.Vyska = 9;
  B.OrvelaX = 7;
  B.OrvelaY = 7;
  B.TelevizorX = 8;
  B.TelevizorY = 8;
  B.PocetZvedu = 0;
  B.AddZved(TPoint{3, 3}, u">>");
  B.AddZved(TPoint{4, 4}, u"^");
}

TBludisteData Content(const TBludiste& B) {
  TBludisteData D;
  B.GetData(D);
  return D;
}

bool SameContent(const TBludisteData& A, const TBludisteData& B) {
  if (A.Sirka != B.Sirka || A.Vyska != B.Vyska || A.OrvelaX != B.OrvelaX ||
      A.OrvelaY != B.OrvelaY || A.TelevizorX != B.TelevizorX || A.TelevizorY != B.TelevizorY ||
      A.PocetZvedu != B.PocetZvedu) {
    return false;
  }
  // The MaxRozmer and MaxZvedu bounds keep an out-of-range size or count from reading past the
  // arrays. By this point both sizes are equal, so A's sizes serve for both.
  for (int x = 0; x < A.Sirka && x < MaxRozmer; ++x) {
    for (int y = 0; y < A.Vyska && y < MaxRozmer; ++y) {
      if (A.Pole[x][y] != B.Pole[x][y]) {
        return false;
      }
    }
  }
  for (int i = 0; i < A.PocetZvedu && i < MaxZvedu; ++i) {
    const TZved& P = A.Zvedove[i];
    const TZved& Q = B.Zvedove[i];
    if (!(P.Pos == Q.Pos) || P.DelkaTrasy != Q.DelkaTrasy) {
      return false;
    }
    // Every route point up to MaxTrasa is compared, not just the first DelkaTrasy, so points past
    // a route's length must agree too.
    for (int k = 0; k < MaxTrasa; ++k) {
      if (!(P.Trasa[k] == Q.Trasa[k])) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace orvela::test
