#pragma once
// Pictures from the file server behind a placeholder, for every base screen that shows
// market logos and commodity pictures.
namespace qorv {
class ImageView;
}
class QString;

namespace qorv::UtilRemoteImage {

// Shows fileServer + path (blanks and line breaks trimmed from both ends): the cached
// picture at once, else the application's "Placeholder" while the picture downloads. A
// nil path leaves the view as it is. The download (through the one picture loader,
// HttpTrade/RemoteImageLoader.h) replaces the shown picture only while the view still
// shows one and was given no other address since, so a caller that cleared the view
// meanwhile keeps it empty and a reused cell keeps its latest picture.
void setImageWithImageView(ImageView* imageView, const QString& path, const QString& fileServer);

} // namespace qorv::UtilRemoteImage
