#pragma once
// The pictures of a skin: every picture, glyph, icon and image-list image that its
// records carry, decoded and named after the component and the property. The values
// come from the file's records by their property names, so any skin that reads will
// do, whatever classes and events it names.

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace skinimages {

/// One image, with the file name it is written under.
struct Image {
    /// The component (its class name when it has none) and the property, made fit for
    /// a file name, with ".png": "Image1.Picture.png", "Form1.Icon.png",
    /// "ImageList1.3.png", "Bar1.Buttons.0.Glyph.png"; a name met twice gets "-2", "-3".
    std::string fileName;
    QImage image;
};

/// What a skin's records give.
struct Extraction {
    /// In the order of the records and of their values.
    std::vector<Image> images;
    /// The values that look like pictures but give none, each as "LABEL: WHAT not
    /// written: WHY" ("Image1.Picture: TMetafile (metafile) not written: metafiles are
    /// not drawn"); bytes that are no picture at all pass in silence.
    std::vector<std::string> notes;
};

/// Reads every object record of the skin (a whole file, signature first) and decodes
/// its `*.Data` values and the `Bitmap` of image lists (with the list's Width, Height,
/// Masked and BkColor): BMP, ICO (its largest image), PNG, JPEG and GIF under any
/// graphic class name, and image-list streams. Throws the reader's errors for a skin
/// that does not read.
Extraction extractImages(std::string_view skin);

} // namespace skinimages
