// Every registered window and control, opened as the registries open them,
// shows each label, button, check box, group title and column heading whole
// in both languages: the text's width (and, for a label that wraps, its
// height) measured with the widget's own font against the room the widget
// gives it.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/ventanas/RegistroControles.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/program/output/ImprGrabarPrueba.h"

namespace {

// The name a report gives a widget: its parent's and its own.
std::string Nombre(const QWidget* w) {
  return (w->parentWidget()->objectName() + u'.' + w->objectName()).toStdString();
}

QString SinAtajo(QString texto) {
  texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  texto.remove(u'&');
  texto.replace(u'\x01', u'&');
  return texto;
}

// The widest line of `texto`.
int Ancho(const QFontMetrics& medidas, const QString& texto) {
  int ancho = 0;
  for (const QString& linea : texto.split(u'\n'))
    ancho = qMax(ancho, medidas.horizontalAdvance(linea));
  return ancho;
}

// What does not fit, one line each; empty when everything fits.
QStringList Cortados(const QWidget* raiz) {
  QStringList cortados;
  const auto nota = [&](const QWidget* w, const QString& texto, int necesita, int tiene) {
    cortados << QStringLiteral("%1 \"%2\": needs %3, has %4")
                    .arg(QString::fromStdString(Nombre(w)), texto)
                    .arg(necesita)
                    .arg(tiene);
  };
  for (const QWidget* w : raiz->findChildren<QWidget*>()) {
    if (w->isHidden() || w->width() <= 0) continue;
    const QFontMetrics medidas(w->font());
    if (const auto* etiqueta = qobject_cast<const QLabel*>(w)) {
      const QString texto = etiqueta->text();
      if (texto.isEmpty() || !etiqueta->pixmap().isNull()) continue;
      const int margen = etiqueta->margin() + qMax(etiqueta->indent(), 0);
      const QRect caja = etiqueta->contentsRect().adjusted(margen, margen, -margen, -margen);
      if (Qt::mightBeRichText(texto) && etiqueta->textFormat() != Qt::PlainText) {
        QTextDocument documento;
        documento.setDefaultFont(etiqueta->font());
        documento.setDocumentMargin(0);
        documento.setHtml(texto);
        if (etiqueta->wordWrap()) documento.setTextWidth(caja.width());
        const QSizeF tamano = documento.size();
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
      const QRect etiqueta = grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcion,
                                                            QStyle::SC_GroupBoxLabel, grupo);
      const int cabe = qMin(etiqueta.right(), grupo->rect().right()) - etiqueta.left() + 1;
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
        const int tiene = cabecera->sectionSize(i) - 2 * margen;
        if (Ancho(letra, texto) > tiene) nota(w, texto, Ancho(letra, texto), tiene);
        if (cabecera->height() < letra.height() * int(texto.count(u'\n') + 1))
          nota(w, texto, letra.height() * int(texto.count(u'\n') + 1), cabecera->height());
      }
    }
  }
  return cortados;
}

struct Idioma {
  const char* codigo;  // as the preferences store it
  const char* nombre;
};
const Idioma kIdiomas[] = {{"C", "Spanish"}, {"E", "Basque"}};

class TextosCaben : public ImprGrabarPrueba, public ::testing::WithParamInterface<Idioma> {
 protected:
  void SetUp() override {
    ImprGrabarPrueba::SetUp();
    Abrir(GetParam().codigo);
    ventana_->show();
    Declaracion(3);
  }
};

TEST_P(TextosCaben, InEveryRegisteredWindow) {
  const QStringList ventanas = RegistroVentanas::Registradas();
  ASSERT_GE(ventanas.size(), 7);
  for (const QString& nombre : ventanas) {
    SCOPED_TRACE(nombre.toStdString());
    QWidget* ventana = nullptr;
    try {
      ventana = MostrarVentana(nombre);
    } catch (const Kendrum::Fallo& f) {
      ADD_FAILURE() << nombre.toStdString() << " did not open: " << f.Descripcion().toStdString();
      continue;
    }
    Procesar();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    const QStringList cortados = Cortados(ventana);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
    if (auto* mdi = qobject_cast<VentanaMDI*>(ventana))
      mdi->Descargar();
    else
      ventana->close();
    Procesar();
  }
}

TEST_P(TextosCaben, InEveryRegisteredControl) {
  const QStringList controles = RegistroControles::Registrados();
  ASSERT_GE(controles.size(), 8);
  for (const QString& identificador : controles) {
    SCOPED_TRACE(identificador.toStdString());
    QWidget contenedor;
    QWidget* control =
        RegistroControles::Crear(identificador, QStringLiteral("control"), &contenedor);
    contenedor.resize(control->size());
    contenedor.show();
    Procesar();
    const QStringList cortados = Cortados(&contenedor);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
  }
}

// The records window's header names the return's type, the longest being
// "COMPLEMENTARIA", and its period, in boxes that show them whole.
TEST_P(TextosCaben, InTheRecordsWindowsHeader) {
  for (const char* tipo : {"C", "S"}) {
    SCOPED_TRACE(tipo);
    objListaDeclaraciones().Complementaria =
        QString::fromLatin1(tipo == std::string("C") ? "C" : "");
    objListaDeclaraciones().Sustitutiva = QString::fromLatin1(tipo == std::string("S") ? "S" : "");
    objListaDeclaraciones().Periodicidad = QStringLiteral("2");
    objListaDeclaraciones().Periodo = 12;  // the fourth quarter
    QWidget* ventana = MostrarVentana(QStringLiteral("frmDeclarados_718"));
    Procesar();
    for (const char* nombre : {"txtTipo", "txtPeriodo", "txtEjercicio", "txtCodInt"}) {
      const auto* caja = ventana->findChild<QLineEdit*>(QString::fromLatin1(nombre));
      ASSERT_NE(caja, nullptr) << nombre;
      EXPECT_FALSE(caja->text().isEmpty()) << nombre;
      QStyleOptionFrame opcion;
      opcion.initFrom(caja);
      opcion.lineWidth =
          caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
      const QRect texto = caja->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &opcion, caja)
                              .marginsRemoved(caja->textMargins());
      // Qt keeps two pixels of the contents free on each side.
      EXPECT_LE(caja->fontMetrics().horizontalAdvance(caja->text()), texto.width() - 4)
          << nombre << " \"" << caja->text().toStdString() << "\"";
    }
    qobject_cast<VentanaMDI*>(ventana)->Descargar();
    Procesar();
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosCaben, ::testing::ValuesIn(kIdiomas),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
