/*
 * Cortados walks the widgets below a root and sorts them by type: label, button, group box or
 * horizontal header. For those that show text it works out the pixels the text needs and the
 * pixels the widget leaves for it, and its local nota turns a shortfall into one report line.
 * SinAtajo and Ancho prepare and measure the text, and Nombre labels the line. Sizes are read as
 * they stand at the call, so the window must already be laid out.
 */
#pragma once
// What a window shows cut: each label, button, check box, group title and
// column heading whose text does not fit its widget, measured with the
// widget's own font against the room the widget gives it (a label that wraps
// by its height too). Widgets hidden on purpose are left out; those on a
// panel or tab not shown yet are measured.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QtMath>

namespace Prueba {

// The name a report gives a widget: its parent's and its own.
inline std::string Nombre(const QWidget* w) {
  // The parent is read without a null test, so `w` must have one; Cortados passes only descendants
  // of its root, which do.
  return (w->parentWidget()->objectName() + u'.' + w->objectName()).toStdString();
}

inline QString SinAtajo(QString texto) {
  // A doubled ampersand is parked as U+0001 first, or the removal of the single ones would take it
  // too: "A && &B" ends as "A & B".
  texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  texto.remove(u'&');
  texto.replace(u'\x01', u'&');
  return texto;
}

// The widest line of `texto`.
inline int Ancho(const QFontMetrics& medidas, const QString& texto) {
  // Starting from 0 makes an empty text need no width.
  int ancho = 0;
  for (const QString& linea : texto.split(u'\n'))
    ancho = qMax(ancho, medidas.horizontalAdvance(linea));
  return ancho;
}

// What does not fit, one line each; empty when everything fits.
inline QStringList Cortados(const QWidget* raiz) {
  QStringList cortados;
  // The two numbers may be widths or heights, depending on the check that failed; the line does
  // not say which.
  const auto nota = [&](const QWidget* w, const QString& texto, int necesita, int tiene) {
    cortados << QStringLiteral("%1 \"%2\": needs %3, has %4")
                    .arg(QString::fromStdString(Nombre(w)), texto)
                    .arg(necesita)
                    .arg(tiene);
  };
  // The search goes down through all levels, but the root itself is not measured.
  for (const QWidget* w : raiz->findChildren<QWidget*>()) {
    // isHidden() looks at the widget's own flag, not its ancestors', which keeps the children of
    // an unshown page in the count.
    if (w->isHidden() || w->width() <= 0) continue;
    const QFontMetrics medidas(w->font());
    if (const auto* etiqueta = qobject_cast<const QLabel*>(w)) {
      const QString texto = etiqueta->text();
      if (texto.isEmpty() || !etiqueta->pixmap().isNull()) continue;
      // The margin on every side; the indent on the side the text leans to.
      const int margen = etiqueta->margin();
      // Only the size of this box matters below, so the indent can come off the right edge. A
      // width of 100 with margin 2 and indent 5 leaves 91; a negative indent counts as 0.
      const QRect caja = etiqueta->contentsRect()
                             .adjusted(margen, margen, -margen, -margen)
                             .adjusted(0, 0, -qMax(etiqueta->indent(), 0), 0);
      // Font metrics would count the tags as text, so rich text is laid out in a document instead.
      if (Qt::mightBeRichText(texto) && etiqueta->textFormat() != Qt::PlainText) {
        QTextDocument documento;
        documento.setDefaultFont(etiqueta->font());
        // A document has a margin of its own by default, which would be added to the size.
        documento.setDocumentMargin(0);
        documento.setHtml(texto);
        if (etiqueta->wordWrap()) documento.setTextWidth(caja.width());
        const QSizeF tamano = documento.size();
        // Fractions round up, so 100.2 needs 101. Height is tested only if the width fits, giving
        // one line at most per label.
        if (qCeil(tamano.width()) > caja.width())
          nota(w, texto, qCeil(tamano.width()), caja.width());
        else if (etiqueta->wordWrap() && qCeil(tamano.height()) > caja.height())
          nota(w, texto, qCeil(tamano.height()), caja.height());
        continue;
      }
      const QString visto = SinAtajo(texto);
      if (etiqueta->wordWrap()) {
        const QRect usado =
            medidas.boundingRect(caja, Qt::TextWordWrap | etiqueta->alignment(), visto);
        if (usado.height() > caja.height())
          nota(w, visto, usado.height(), caja.height());
        else if (usado.width() > caja.width())
          nota(w, visto, usado.width(), caja.width());
      } else {
        // One newline means two lines: at a line height of 15, "a\nb" needs 30.
        const int alto = medidas.height() * int(visto.count(u'\n') + 1);
        if (Ancho(medidas, visto) > caja.width())
          nota(w, visto, Ancho(medidas, visto), caja.width());
        else if (alto > caja.height() + medidas.descent())
          nota(w, visto, alto, caja.height());
      }
    } else if (const auto* boton = qobject_cast<const QAbstractButton*>(w)) {
      const QString visto = SinAtajo(boton->text());
      if (visto.isEmpty()) continue;
      QStyle::SubElement elemento = QStyle::SE_PushButtonContents;
      // initFrom copies only the general widget state, so text and icon are filled in by hand
      // before the style is asked for the contents area.
      QStyleOptionButton opcion;
      opcion.initFrom(boton);
      opcion.text = boton->text();
      opcion.icon = boton->icon();
      opcion.iconSize = boton->iconSize();
      if (qobject_cast<const QCheckBox*>(w))
        elemento = QStyle::SE_CheckBoxContents;
      else if (qobject_cast<const QRadioButton*>(w))
        elemento = QStyle::SE_RadioButtonContents;
      else if (!qobject_cast<const QPushButton*>(w))
        continue;  // tool buttons show icons
      const QRect caja = boton->style()->subElementRect(elemento, &opcion, boton);
      int necesita = Ancho(medidas, visto);
      // The icon takes its width plus a gap of 4: text of 60 with a 16 pixel icon needs 80, or 81
      // in a check box.
      if (!boton->icon().isNull()) necesita += boton->iconSize().width() + 4;
      if (elemento != QStyle::SE_PushButtonContents) necesita += 1;  // the focus frame's gap
      if (necesita > caja.width()) nota(w, visto, necesita, caja.width());
    } else if (const auto* grupo = qobject_cast<const QGroupBox*>(w)) {
      const QString visto = SinAtajo(grupo->title());
      if (visto.isEmpty()) continue;
      QStyleOptionGroupBox opcion;
      opcion.initFrom(grupo);
      opcion.text = grupo->title();
      opcion.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect titulo = grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcion,
                                                          QStyle::SC_GroupBoxLabel, grupo);
      // The title's room ends at the group's own edge if the style's rectangle runs past it.
      // QRect::right() is the last pixel inside, hence the 1: from 10 to 119 there are 110.
      const int cabe = qMin(titulo.right(), grupo->rect().right()) - titulo.left() + 1;
      if (Ancho(medidas, visto) > cabe) nota(w, visto, Ancho(medidas, visto), cabe);
    } else if (const auto* cabecera = qobject_cast<const QHeaderView*>(w)) {
      if (!cabecera->model() || cabecera->orientation() != Qt::Horizontal) continue;
      const QFontMetrics letra(cabecera->font());
      const int margen = cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
      for (int i = 0; i < cabecera->count(); ++i) {
        if (cabecera->isSectionHidden(i) || cabecera->sectionSize(i) == 0) continue;
        const QString texto =
            cabecera->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (texto.trimmed().isEmpty()) continue;
        // The margin is taken from both sides: a section of 80 with margin 4 leaves 72.
        const int tiene = cabecera->sectionSize(i) - 2 * margen;
        if (Ancho(letra, texto) > tiene) nota(w, texto, Ancho(letra, texto), tiene);
        // This test stands apart from the width test, so one heading can give two lines.
        if (cabecera->height() < letra.height() * int(texto.count(u'\n') + 1))
          nota(w, texto, letra.height() * int(texto.count(u'\n') + 1), cabecera->height());
      }
    }
  }
  return cortados;
}

}  // namespace Prueba
