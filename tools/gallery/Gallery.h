#pragma once

#include <string>
#include <vector>

#include "ContactSheet.h"
#include "Exhibit.h"

/// Fills contact sheets. A path is a resource or a folder of them. One that does not load is reported as an engine
/// error and left out. Needs a running Engine.
struct Gallery {
    std::vector<std::string> paths;
    std::string match;  ///< Only resources, or clips, with this in their names.
    bool groups = false;
    std::vector<float> area;  ///< Of a map: x, z and a radius. Empty is all of it.
    ExhibitOptions exhibit;

    void AddSprites(ContactSheet& sheet) const;
    void AddTemplates(ContactSheet& sheet) const;
    /// One row for each clip, with a frame in every column.
    void AddClips(ContactSheet& sheet) const;
    /// Placement resources, with every object as its template looks.
    void AddMaps(ContactSheet& sheet) const;
    /// Interface templates, each on a canvas of its own.
    void AddScreens(ContactSheet& sheet) const;
};
