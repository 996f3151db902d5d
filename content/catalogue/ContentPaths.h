#pragma once

#include <string>

namespace tessel {

// Where catalogue media live and the rule that completes the media paths of catalogue records.
class ContentPaths {
public:
    // The device content folder on shared storage.
    static inline const std::string DEVICE_CONTENT_FOLDER = "/storage/emulated/0/MIRT/";

    // The static content server's base URL with a trailing "/" (setting "catalogue.contentBase",
    // otherwise "catalogue.staticHost" + "/").
    static std::string OnlineContentBase();
    // The folder that stands in for the device content folder in editor runs (setting
    // "catalogue.editorContentFolder"); empty when none is configured.
    static std::string EditorContentFolder();
    // Where the local-files lists live: the device content folder, or the editor folder in the editor.
    static std::string LocalFilesBasePath();
    // Where media paths of the local files point: the device folder, unless the setting
    // "catalogue.localMediaBase" names a server that serves its files.
    static std::string LocalMediaBase();

    // The path rule, applied on every assignment of a media path:
    // - no text stays no text;
    // - local-files mode: every occurrence of the online content base becomes the local-files folder;
    // - otherwise a value that does not begin with "http" gets the device content folder in front,
    //   unless it already begins with it (so a record read back from its own JSON keeps its paths).
    static std::string ApplyPathRule(const std::string& value);
};

}  // namespace tessel
