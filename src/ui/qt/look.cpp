#include "ui/qt/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QToolTip>
#include <QTranslator>

namespace ui::qt {

namespace {

constexpr qreal pixelsPerPoint = 96.0 / 72.0;
constexpr qreal storedPictureRatio = 2;
constexpr int iconPixels = 64;
constexpr int pictureCacheKilobytes = 4096;

class PlainStyle : public QProxyStyle {
public:
    PlainStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        case SH_ComboBox_Popup: // A list drops down below its combo; it does not cover it.
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

QPalette parchmentPalette() {
    QPalette palette(tone::buttonTop, toQt(color::parchment));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, tone::ink);
        palette.setColor(QPalette::Disabled, role, tone::disabledText);
    }
    palette.setColor(QPalette::Base, tone::paper);
    palette.setColor(QPalette::ToolTipBase, tone::paper);
    palette.setColor(QPalette::Highlight, tone::accent);
    palette.setColor(QPalette::HighlightedText, tone::paper);
    return palette;
}

QString installedOr(const QString& family, const QString& standIn) {
    return QFontDatabase::hasFamily(family) ? family : standIn;
}

QString family(Face face) {
    static const QString blueprint = installedOr("CityBlueprint", "Yanone Kaffeesatz");
    static const QString sansSerif = installedOr("MS Sans Serif", "Liberation Sans");
    static const QString courier = installedOr("Courier New", "Liberation Mono");
    if (face == Face::CityBlueprint)
        return blueprint;
    return face == Face::SansSerif ? sansSerif : courier;
}

} // namespace

QColor toQt(Color color) {
    return {color.red, color.green, color.blue};
}

QRect toPixels(Rect twips) {
    return {twips.left / twipsPerPixel, twips.top / twipsPerPixel, twips.width / twipsPerPixel,
            twips.height / twipsPerPixel};
}

Qt::Alignment toQt(Align align) {
    if (align == Align::Centre)
        return Qt::AlignHCenter;
    return align == Align::Left ? Qt::AlignLeft : Qt::AlignRight;
}

void applyLook() {
    QApplication::setStyle(new PlainStyle);
    QApplication::setPalette(parchmentPalette());
    QApplication::setFont(toQt(sans(9.75)));
    // Every new window sends its icon to the window manager, which makes a large one a cost at each opening.
    QApplication::setWindowIcon(QPixmap(":/art/icon.png").scaledToWidth(iconPixels, Qt::SmoothTransformation));
    // Each widget holds on to its own picture. The cache only lets windows that open together share one.
    QPixmapCache::setCacheLimit(pictureCacheKilobytes);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QToolTip::setPalette(parchmentPalette());

    // For Qt's own few texts, such as the menu of a text box.
    auto* italian = new QTranslator(QCoreApplication::instance());
    if (italian->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(italian);
}

QFont toQt(const Font& font) {
    QFont result(family(font.face));
    result.setStyleHint(font.face == Face::CourierNew ? QFont::Monospace : QFont::SansSerif);
    result.setPixelSize(qRound(font.points * pixelsPerPoint));
    result.setBold(font.weight == Weight::Bold);
    return result;
}

QPixmap picture(const std::string& name, qreal pixelRatio) {
    const QString path = ":/art/" + QString::fromStdString(name);
    const QString key = path + '@' + QString::number(pixelRatio);
    QPixmap pixmap;
    if (name.empty() || QPixmapCache::find(key, &pixmap))
        return pixmap;

    // Decoding straight to the size shown is faster than scaling afterwards, and holds a quarter of the memory.
    QImageReader reader(path);
    reader.setScaledSize(reader.size() * (pixelRatio / storedPictureRatio));
    pixmap = QPixmap::fromImageReader(&reader);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace ui::qt
