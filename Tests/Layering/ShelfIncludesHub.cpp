// Must not compile with the include paths of PellmoraShelf. They do reach the platform and the views, or this would
// prove nothing.
#if !__has_include(<PellmoraPlatform/Identity/BuildIdentity.h>) || !__has_include(<PellmoraViews/Presenter.h>)
#error "These are not the shelf's include paths."
#endif
#include <PellmoraApp/Hub/AppModel.h>
