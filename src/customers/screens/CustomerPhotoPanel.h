#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QToolButton;
class QScrollBar;

namespace braidmere {

struct CustomerProfile;
class RecordPhotoView;
class RecordSession;

// The customer's photo: the file's name, the picture in its viewing area with the two scroll bars, the
// buttons that choose and remove it and (customer screen) the size advice and the printed record's button.
// The path goes to the customer's pending `Photo`, stored with the customer's other changes.
class CustomerPhotoPanel : public QWidget {
    Q_OBJECT
public:
    CustomerPhotoPanel(const CustomerProfile& profile, RecordSession& session, QWidget* parent = nullptr);

    // Shows the picture of the customer shown (the empty panel without one).
    void showStored();
    // The picture shown; null when none.
    const QImage& picture() const;

    QLabel* lblCaption; // lblLabels(15)
    QLabel* lblPhoto;
    QWidget* PicArea;
    QLabel* PicDest;
    QScrollBar* hslpicdest;
    QScrollBar* vslpicdest;
    QToolButton* cmdPhotoBrowse;
    QToolButton* cmdPhotoClear;
    QToolButton* picPhotoInfo = nullptr; // customer screen
    QToolButton* Command4 = nullptr;     // the printed record (customer screen)

Q_SIGNALS:
    void printRequested();

private:
    void browse();
    void clear();
    void advise();
    bool hasCustomer() const;

    const CustomerProfile& m_profile;
    RecordSession& m_session;
    RecordPhotoView* m_view;
};

} // namespace braidmere
