#include "ui/Startup.h"

namespace orvela {

TForms CreateForms() {
  TForms Forms;
  Forms.F_Main = std::make_unique<TF_Main>();
  Forms.F_OrvelaPos = std::make_unique<TF_OrvelaPos>(Forms.F_Main->Data, *Forms.F_Main->Bludiste);
  Forms.F_Document = std::make_unique<TF_Document>();
  Forms.F_OrvelaPos->hide();
  Forms.F_Document->hide();
  Forms.F_Main->F_OrvelaPos = Forms.F_OrvelaPos.get();
  Forms.F_Main->F_Document = Forms.F_Document.get();
  return Forms;
}

}  // namespace orvela
