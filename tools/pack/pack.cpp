/*
 * Fills one catalogue and then writes it. The order of the steps matters: the sheet checks look up
 * sprites in the catalogue, and texts and sounds among the resources, so media and locales come
 * before sheets, and templates come last.
 */
#include "tools/pack/pack.h"

#include "tools/pack/listings.h"
#include "tools/pack/locale.h"
#include "tools/pack/media.h"
#include "tools/pack/output.h"
#include "tools/pack/sheets.h"
#include "tools/pack/templates.h"

namespace tamberlode::pack {

void Pack(const Options& options) {
    // The web build is for phones, and every byte of it is downloaded.
    const bool isWeb = options.platform == "WebGL";
    Catalogue catalogue;
    AddMedia(catalogue, options.sources, isWeb ? Resolutions::LargeOnly : Resolutions::All);
    AddLocales(catalogue, options.sources);
    AddSheets(catalogue, options.sources);
    AddTemplates(catalogue, options.sources);

    WritePack(catalogue, options.output, options.platform);
    if (!options.viewConstHeader.empty()) {
        WriteIfChanged(options.viewConstHeader, ViewConstHeader(catalogue));
    }
}

}  // namespace tamberlode::pack
