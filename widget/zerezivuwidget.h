// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zerezivu_widget_export.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <memory>

class ZerEzivuWidgetPrivate;

// The odometer control and its site in one widget, for Qt programs that do
// not go through the component server. Every property of the control is a
// Q_PROPERTY of the same name and type, and every setter calls the control's
// own setter: values out of range are ignored and side effects are the same.
//
// The control's Enabled property is QWidget's own `enabled`: turning the
// widget off turns the control off, and the widget then looks disabled. It
// shows a focus frame while keys reach it.
//
// Size: the control decides it. Each time the control lays itself out the
// widget's size is fixed to the control's (QWidget::setFixedSize), so that
// layouts, resize() and Qt Designer see it snap back; with AutoRedraw false
// it follows at the next layout.
//
// Font: QWidget's font is the control's Font, and Qt's rule decides it. A
// new widget starts with the font it inherits from its parent and the
// application, the ambient font of its container; until a font is chosen
// it takes its new parent's font when it is put into another one. A font
// chosen for the widget wins and is kept, whatever its parent does later:
// one set with QWidget::setFont (as code generated from a form file does;
// attributes the font leaves open come from the parent), through Font, by a
// style sheet or on the property pages.
//
// Colours are the control's 32-bit colour values (0x00BBGGRR, or a system
// colour with the high bit set); system colours resolve through the
// widget's palette, and a change of it (the widget's or the application's)
// repaints the control at once. Pictures are pixmaps, which Qt Designer
// stores in form files by path. The widget paints at the density of the
// device it is drawn on, also when rendered into a pixmap of a higher
// device pixel ratio.
class ZEREZIVU_WIDGET_EXPORT ZerEzivuWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool AutoRedraw READ autoRedraw WRITE setAutoRedraw NOTIFY autoRedrawChanged)
    Q_PROPERTY(QPixmap MouseIcon READ mouseIcon WRITE setMouseIcon NOTIFY mouseIconChanged)
    Q_PROPERTY(int MousePointer READ mousePointer WRITE setMousePointer NOTIFY mousePointerChanged)
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(quint32 BorderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(int InLineStyle READ inLineStyle WRITE setInLineStyle NOTIFY inLineStyleChanged)
    Q_PROPERTY(int OutLineStyle READ outLineStyle WRITE setOutLineStyle NOTIFY outLineStyleChanged)
    Q_PROPERTY(int InLineWidth READ inLineWidth WRITE setInLineWidth NOTIFY inLineWidthChanged)
    Q_PROPERTY(int OutLineWidth READ outLineWidth WRITE setOutLineWidth NOTIFY outLineWidthChanged)
    Q_PROPERTY(quint32 BorderLight READ borderLight WRITE setBorderLight NOTIFY borderLightChanged)
    Q_PROPERTY(quint32 BorderShadow READ borderShadow WRITE setBorderShadow NOTIFY borderShadowChanged)
    Q_PROPERTY(int DigitNum READ digitNum WRITE setDigitNum NOTIFY digitNumChanged)
    Q_PROPERTY(quint32 DigitColor READ digitColor WRITE setDigitColor NOTIFY digitColorChanged)
    // Form files and uic's code set properties in this order, so a property
    // whose setter overrides another comes first: a wheel preset replaces
    // the wheel colour and picture, and a wheel or back colour drops the
    // picture.
    Q_PROPERTY(int WheelLibrary READ wheelLibrary WRITE setWheelLibrary NOTIFY wheelLibraryChanged)
    Q_PROPERTY(quint32 WheelColor READ wheelColor WRITE setWheelColor NOTIFY wheelColorChanged)
    Q_PROPERTY(QPixmap WheelPicture READ wheelPicture WRITE setWheelPicture NOTIFY wheelPictureChanged)
    Q_PROPERTY(int DigitHeight READ digitHeight WRITE setDigitHeight NOTIFY digitHeightChanged)
    Q_PROPERTY(int Decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(double Value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(
        int DigitSeparation READ digitSeparation WRITE setDigitSeparation NOTIFY digitSeparationChanged)
    Q_PROPERTY(QFont Font READ controlFont WRITE setControlFont NOTIFY controlFontChanged)
    Q_PROPERTY(int DigitWidth READ digitWidth WRITE setDigitWidth NOTIFY digitWidthChanged)
    Q_PROPERTY(int DigitShape READ digitShape WRITE setDigitShape NOTIFY digitShapeChanged)
    Q_PROPERTY(int DecayStep READ decayStep WRITE setDecayStep NOTIFY decayStepChanged)
    Q_PROPERTY(int WheelStep READ wheelStep WRITE setWheelStep NOTIFY wheelStepChanged)
    Q_PROPERTY(bool DecayEnabled READ decayEnabled WRITE setDecayEnabled NOTIFY decayEnabledChanged)
    Q_PROPERTY(int DecayRate READ decayRate WRITE setDecayRate NOTIFY decayRateChanged)
    Q_PROPERTY(int DigitStyle READ digitStyle WRITE setDigitStyle NOTIFY digitStyleChanged)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    Q_PROPERTY(QPixmap BackPicture READ backPicture WRITE setBackPicture NOTIFY backPictureChanged)
    Q_PROPERTY(bool ResetEnabled READ resetEnabled WRITE setResetEnabled NOTIFY resetEnabledChanged)
    Q_PROPERTY(QPixmap ResetPicture READ resetPicture WRITE setResetPicture NOTIFY resetPictureChanged)
    Q_PROPERTY(quint32 ResetColor READ resetColor WRITE setResetColor NOTIFY resetColorChanged)
    Q_PROPERTY(int hWnd READ hWnd CONSTANT)
    // The value for models and item views (QDataWidgetMapper, delegates):
    // unlike Value, which drops a value that comes while the wheels roll,
    // writing it ends a running roll and always takes the new value, so
    // that a model's value is never lost nor written back into another row.
    Q_PROPERTY(double currentValue READ value WRITE setCurrentValue NOTIFY valueChanged
            USER true DESIGNABLE false STORED false)
    // The number the wheels show, with its decimal point.
    Q_PROPERTY(QString displayedText READ displayedText NOTIFY displayedTextChanged STORED false)

public:
    explicit ZerEzivuWidget(QWidget *parent = nullptr);
    ~ZerEzivuWidget() override;

    bool autoRedraw() const;
    void setAutoRedraw(bool autoRedraw);
    QPixmap mouseIcon() const;
    void setMouseIcon(const QPixmap &icon);
    int mousePointer() const;
    void setMousePointer(int code);
    int borderWidth() const;
    void setBorderWidth(int width);
    quint32 borderColor() const;
    void setBorderColor(quint32 color);
    int inLineStyle() const;
    void setInLineStyle(int style);
    int outLineStyle() const;
    void setOutLineStyle(int style);
    int inLineWidth() const;
    void setInLineWidth(int width);
    int outLineWidth() const;
    void setOutLineWidth(int width);
    quint32 borderLight() const;
    void setBorderLight(quint32 color);
    quint32 borderShadow() const;
    void setBorderShadow(quint32 color);
    int digitNum() const;
    void setDigitNum(int count);
    quint32 digitColor() const;
    void setDigitColor(quint32 color);
    quint32 wheelColor() const;
    void setWheelColor(quint32 color);
    // A null pixmap is no picture.
    QPixmap wheelPicture() const;
    void setWheelPicture(const QPixmap &picture);
    int wheelLibrary() const;
    void setWheelLibrary(int preset);
    int digitHeight() const;
    void setDigitHeight(int height);
    int decimals() const;
    void setDecimals(int decimals);
    // The value last accepted, also while the wheels still roll towards it.
    double value() const;
    int digitSeparation() const;
    void setDigitSeparation(int separation);
    QFont controlFont() const;
    void setControlFont(const QFont &font);
    int digitWidth() const;
    void setDigitWidth(int width);
    int digitShape() const;
    void setDigitShape(int shape);
    int decayStep() const;
    void setDecayStep(int step);
    int wheelStep() const;
    void setWheelStep(int step);
    bool decayEnabled() const;
    void setDecayEnabled(bool enabled);
    int decayRate() const;
    void setDecayRate(int milliseconds);
    int digitStyle() const;
    void setDigitStyle(int style);
    QPixmap backPicture() const;
    void setBackPicture(const QPixmap &picture);
    quint32 backColor() const;
    void setBackColor(quint32 color);
    bool resetEnabled() const;
    void setResetEnabled(bool enabled);
    QPixmap resetPicture() const;
    void setResetPicture(const QPixmap &picture);
    quint32 resetColor() const;
    void setResetColor(quint32 color);
    int hWnd() const;

    // The number the wheels show, with its decimal point: what assistive
    // technology reads.
    QString displayedText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setValue(double value);
    // Ends a running roll on its target, then takes the value as Value does.
    void setCurrentValue(double value);
    void reset();
    void refresh();
    void showAbout();

Q_SIGNALS:
    // The control's events. Handlers connected directly may change the
    // arguments passed by reference; the control sees the changes. A slot
    // of any signal here may delete the widget: the rest of that input
    // raises nothing, and the control goes once the call returns.
    void resetPressed();
    void clicked();
    void doubleClicked();
    void keyDown(int &keyCode, int &shift);
    void keyPress(int &keyAscii);
    void keyUp(int &keyCode, int &shift);
    // The key events by value, for connections that cannot take references
    // (queued connections, QML, other languages), under the names a QML
    // item gives them too. Each comes right after its by-reference signal,
    // with the arguments as its handlers left them.
    void keyDownNotified(int keyCode, int shift);
    void keyPressNotified(int keyAscii);
    void keyUpNotified(int keyCode, int shift);
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    // Value accepted a new value (a roll towards it may still be running).
    void valueChanged(double value);
    // The wheels came to rest showing a new number.
    void displayedTextChanged(const QString &text);
    // The other properties' change signals, emitted after every change of
    // the property, also one that a change of another property causes (a
    // wheel preset sets WheelColor and WheelPicture, a wheel colour drops
    // the wheel picture).
    void autoRedrawChanged(bool autoRedraw);
    void mouseIconChanged(const QPixmap &mouseIcon);
    void mousePointerChanged(int mousePointer);
    void borderWidthChanged(int borderWidth);
    void borderColorChanged(quint32 borderColor);
    void inLineStyleChanged(int inLineStyle);
    void outLineStyleChanged(int outLineStyle);
    void inLineWidthChanged(int inLineWidth);
    void outLineWidthChanged(int outLineWidth);
    void borderLightChanged(quint32 borderLight);
    void borderShadowChanged(quint32 borderShadow);
    void digitNumChanged(int digitNum);
    void digitColorChanged(quint32 digitColor);
    void wheelLibraryChanged(int wheelLibrary);
    void wheelColorChanged(quint32 wheelColor);
    void wheelPictureChanged(const QPixmap &wheelPicture);
    void digitHeightChanged(int digitHeight);
    void decimalsChanged(int decimals);
    void digitSeparationChanged(int digitSeparation);
    void controlFontChanged(const QFont &font);
    void digitWidthChanged(int digitWidth);
    void digitShapeChanged(int digitShape);
    void decayStepChanged(int decayStep);
    void wheelStepChanged(int wheelStep);
    void decayEnabledChanged(bool decayEnabled);
    void decayRateChanged(int decayRate);
    void digitStyleChanged(int digitStyle);
    void backColorChanged(quint32 backColor);
    void backPictureChanged(const QPixmap &backPicture);
    void resetEnabledChanged(bool resetEnabled);
    void resetPictureChanged(const QPixmap &resetPicture);
    void resetColorChanged(quint32 resetColor);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class ZerEzivuWidgetPrivate;
    friend class ZerEzivuWidgetTestHook;
    friend class ZerEzivuWidgetControl;
    std::unique_ptr<ZerEzivuWidgetPrivate> const d;
};
