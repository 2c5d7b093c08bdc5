#pragma once

#include "catalogue/catalogue.h"

namespace tessivar {

// One catalogue, filled on first use, for programs that only read it.
inline const Catalogue& FilledCatalogue() {
    static const Catalogue catalogue = [] {
        Catalogue c;
        c.Fill();
        return c;
    }();
    return catalogue;
}

}  // namespace tessivar
