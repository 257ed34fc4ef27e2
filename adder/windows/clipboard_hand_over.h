#pragma once
// At exit, the adding machine makes sure a total it copied stays on the
// clipboard: a running clipboard manager takes it over (Qt hands it over as
// the application ends); where none runs, the keeper process is started to
// hold it. Nothing happens when another program copied since.

namespace tsgxadd {

// Call after the event loop ended, while the application still exists.
void keepCopiedTextAfterExit();

}  // namespace tsgxadd
