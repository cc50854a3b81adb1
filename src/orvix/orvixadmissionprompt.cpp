/*
 * Builds the question with its two buttons and reports the click through answered(), true for
 * Allow and false for Deny. It neither hides nor deletes itself after the answer, so that is left
 * to the receiver.
 */
#include "orvixadmissionprompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OrvixAdmissionPrompt::OrvixAdmissionPrompt(const QString &address, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("orvixAdmissionPrompt"));
    // Without a board to sit on the question is a window of its own that stays in front.
    if (!parent)
        setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setFrameShape(QFrame::StyledPanel);
    // A child widget paints no background by default, and the board would show through the text.
    setAutoFillBackground(true);
    auto *label = new QLabel(tr("A viewer at %1 wants to control the board.").arg(address), this);
    label->setObjectName(QStringLiteral("questionLabel"));
    label->setWordWrap(true);
    m_allow = new QPushButton(tr("Allow"), this);
    m_allow->setObjectName(QStringLiteral("allowButton"));
    m_deny = new QPushButton(tr("Deny"), this);
    m_deny->setObjectName(QStringLiteral("denyButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_allow);
    buttons->addWidget(m_deny);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);
    connect(m_allow, &QPushButton::clicked, this, [this]() { emit answered(true); });
    connect(m_deny, &QPushButton::clicked, this, [this]() { emit answered(false); });
    setMinimumWidth(360);
    // The size must be settled here, as the centring below uses width().
    adjustSize();
    // On a board of 1600 by 800 a prompt 360 wide lands at 620, 100.
    if (parent)
        move((parent->width() - width()) / 2, parent->height() / 8);
}

#include "moc_orvixadmissionprompt.cpp"
