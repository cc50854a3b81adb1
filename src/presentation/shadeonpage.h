#ifndef SHADEONPAGE_H
#define SHADEONPAGE_H

#include "model/pageshade.h"

#include <QPointer>

class Shade;

// The shade a page carries, made of the screen shade widget in board mode. Pages reach it
// through the model's PageShade; the board registers the factory once at start-up.
class ShadeOnPage : public PageShade
{
    Q_OBJECT
public:
    explicit ShadeOnPage(QWidget *parent);
    ~ShadeOnPage() override;

    // Lets pages made from now on carry a shade widget.
    static void registerFactory();

    Shade *shade() const { return m_shade; }

    void setDesktopMode(bool desktop) override;
    void setShadeGeometry(const QRect &geometry) override;
    QRect shadeGeometry() const override;
    void showShade() override;
    // Only hides: a page hides its shade when another page is shown and keeps it.
    void hideShade() override;
    void stackUnder(QWidget *widget) override;

private:
    QPointer<Shade> m_shade;
};

#endif // SHADEONPAGE_H
