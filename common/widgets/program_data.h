#pragma once
// Files a program reads at run time. In the build tree they lie beside the
// program; an installed program finds them in the suite's data folder, which
// sits at a fixed place relative to the program's folder, so the install
// prefix can be anything and the working directory does not matter.

#include <QString>

namespace gravix {

// The path of the data file `name` for this program: beside the program when
// it is there, otherwise in the installed data folder (whether or not the
// file exists there; the caller reports a missing file).
QString programDataFile(const QString &name);

}  // namespace gravix
