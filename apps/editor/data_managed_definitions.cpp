#include "apps/editor/data_managed_definitions.h"

#include "base/file_name.h"
#include "common/win/app_dir.h"
#include "reference/win/word_lens.h"

TDataManagedDefinitions::TDataManagedDefinitions(TComponent* owner)
    : TDataModule(owner), WordLens1(new TWordLens(this)) {
  WordLens1->Caption = "Definitions Dictionary";
  WordLens1->LookupWord = "test";
  WordLens1->SetDatabaseFile(ExcludeTrailingPathDelimiter(AppDir()) + "\\definitions.kdd");
}
