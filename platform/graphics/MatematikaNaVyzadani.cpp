// floor, frexp, modf and pow for libpng's archive in a program that links it in (orvela-cli):
// libpng's core calls them only to read or convert floating-point values, which writing a picture
// never does, yet they would make the program map the mathematics library (libm) at each start. The
// linker sends libpng's calls here (--wrap), and the first call loads libm and forwards to its own
// functions, so the results are libm's.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {

template <typename F>
F Funkce(const char* Jmeno) {
  void* const Knihovna = ::dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
  void* const Adresa = Knihovna != nullptr ? ::dlsym(Knihovna, Jmeno) : nullptr;
  if (Adresa == nullptr) {
    std::abort();  // no libm: the program cannot compute what libpng asks for
  }
  F Vysledek = nullptr;
  static_assert(sizeof Vysledek == sizeof Adresa);
  std::memcpy(&Vysledek, &Adresa, sizeof Vysledek);
  return Vysledek;
}

using TJedna = double (*)(double);
using TDve = double (*)(double, double);
using TFrexp = double (*)(double, int*);
using TModf = double (*)(double, double*);

}  // namespace

extern "C" {

double __wrap_floor(double X) {
  static const TJedna Floor = Funkce<TJedna>("floor");
  return Floor(X);
}

double __wrap_frexp(double X, int* Exponent) {
  static const TFrexp Frexp = Funkce<TFrexp>("frexp");
  return Frexp(X, Exponent);
}

double __wrap_modf(double X, double* Cela) {
  static const TModf Modf = Funkce<TModf>("modf");
  return Modf(X, Cela);
}

double __wrap_pow(double X, double Y) {
  static const TDve Pow = Funkce<TDve>("pow");
  return Pow(X, Y);
}

}  // extern "C"
