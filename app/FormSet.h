#pragma once
// The program's form set: every section's forms registered under their global
// names, so that each global instance is made on first use.

namespace domarel {

void RegisterProgramForms();

}  // namespace domarel
