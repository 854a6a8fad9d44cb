#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollBar;

namespace braidmere {

// A record's photo (a customer's, an employee's, a contractor's): the picture at its own size (`PicDest`)
// in a viewing area that clips it (`PicArea`), moved by a vertical and a horizontal scroll bar
// (`vslpicdest`, `hslpicdest`) measured in twips, each as long as the picture overhangs the area and off
// when it does not. The picture is read by CustomerPhotoFile::Read.
class RecordPhotoView : public QWidget {
    Q_OBJECT
public:
    explicit RecordPhotoView(QWidget* parent = nullptr);

    // The viewing area, in twips.
    void setArea(int widthTwips, int heightTwips);
    // Whether the bars stay where they stand for the next picture (a scrolled photo shows the next record's
    // scrolled the same), rather than each picture starting at its top left corner.
    void setKeepsScroll(bool keeps) { m_keepsScroll = keeps; }

    // Shows the picture of the file the path names; an empty panel for an empty path, a missing file or one
    // that is not a picture, and for a picture too large to show, which is said. Whether one is shown.
    bool showFile(const QString& path);
    // Shows this picture; a null one empties the panel.
    void setPicture(const QImage& picture);
    // The picture shown; null when none.
    const QImage& picture() const { return m_picture; }

    struct Chosen {
        QString path;
        QImage picture;
    };
    // The file dialog for a picture (JPEG and bitmap files). Nothing when cancelled, or when the file
    // chosen is not a picture this program can show (one too large is said).
    static std::optional<Chosen> choose();

    QWidget* PicArea;
    QLabel* PicDest;
    QScrollBar* vslpicdest;
    QScrollBar* hslpicdest;

private:
    int m_areaWidth = 0;
    int m_areaHeight = 0;
    bool m_keepsScroll = false;
    QImage m_picture;
};

} // namespace braidmere
