// The level's stored solution in the main window: "Analyza" > "Ulozit reseni" and
// "Analyza" > "Prehrat reseni".
#pragma once

namespace orvela {

class TF_Main;

class TUlozeneReseni {
 public:
  explicit TUlozeneReseni(TF_Main& Okno) : Okno_(Okno) {}

  // Stores the moves of the latest game that reached the television, or else the fewest-step
  // safe way, as the level's solution: one undo step.
  void Ulozit();
  // Plays the stored solution as the current timeline.
  void Prehrat();

 private:
  TF_Main& Okno_;
};

}  // namespace orvela
