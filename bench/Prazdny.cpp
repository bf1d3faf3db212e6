// An empty C++ program, built with the project's compiler and flags: the floor of a process's
// start and end that bench_cli compares the tool's runs with.
int main() {
  return 0;
}
