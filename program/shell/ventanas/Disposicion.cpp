/*
 * Builds a window's controls from a table of rows and sets their captions. Crear takes the rows in
 * order: Contenedor picks the parent, Nuevo makes the widget, and the row's name and rectangle are
 * applied. PonerRotulos runs after that loop because it finds each control by the object name set
 * there; called again by itself, it only renews the captions.
 */
#include "program/shell/ventanas/Disposicion.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/ventanas/Hijo.h"

namespace Disposicion {

namespace {

// Crear uses the result unchecked, so a kind added to Tipo needs its case here.
QWidget* Nuevo(const Control& fila, QWidget* padre) {
  switch (fila.tipo) {
    case Tipo::Etiqueta:
      return new QLabel(padre);
    case Tipo::Texto: {
      auto* caja = new CajaTexto(padre);
      caja->setLongitudMaxima(fila.longitud);
      return caja;
    }
    case Tipo::Numero:
      return new CajaNum(padre);
    case Tipo::Fecha:
      return new CajaFecha(padre);
    case Tipo::Boton:
      return new QPushButton(padre);
    case Tipo::Selector:
      return new BotonLista(padre);
    case Tipo::Forma:
      return new Forma(padre);
    case Tipo::Lista:
      return new QTreeWidget(padre);
    case Tipo::Vista:
      return new QTreeView(padre);
    case Tipo::Marco:
      return new QGroupBox(padre);
  }
  return nullptr;
}

// The frame of `fila`, one of the rows `anteriores` made.
QWidget* Contenedor(QWidget* ventana, std::span<const Control> anteriores, const Control& fila) {
  if (!fila.contenedor) return ventana;
  // Only a Marco row before this one counts, by exact name. In the header's example lsvLista, at
  // index 3, searches rows 0 to 2 and finds fraLista at index 2; placed above its frame it would
  // raise the fault.
  const bool hecho = std::any_of(anteriores.begin(), anteriores.end(), [&fila](const Control& c) {
    return c.tipo == Tipo::Marco && std::strcmp(c.nombre, fila.contenedor) == 0;
  });
  if (!hecho)
    throw Kendrum::Fallo(
        Kendrum::FalloSubindice, kOrigenVertalo,
        QStringLiteral("No existe el marco '%1' del control '%2'")
            .arg(QString::fromLatin1(fila.contenedor), QString::fromLatin1(fila.nombre)));
  return Hijo<QGroupBox>(ventana, fila.contenedor);
}

}  // namespace

void Crear(QWidget* ventana, std::span<const Control> tabla) {
  for (size_t i = 0; i < tabla.size(); ++i) {
    const Control& fila = tabla[i];
    QWidget* control = Nuevo(fila, Contenedor(ventana, tabla.first(i), fila));
    control->setObjectName(QString::fromLatin1(fila.nombre));
    control->setGeometry(RectanguloTwips(fila.izquierda, fila.arriba, fila.ancho, fila.alto));
  }
  PonerRotulos(ventana, tabla);
}

void PonerRotulos(QWidget* ventana, std::span<const Control> tabla) {
  for (const Control& fila : tabla) {
    if (fila.rotulo == 0) continue;
    // Names must be unique within the window, since two rows sharing one would both reach the same
    // control.
    auto* control = Hijo<QWidget>(ventana, fila.nombre);
    const QString& texto = Texto(fila.rotulo);
    // The control's class decides here, not the row's tipo, so classes derived from these three
    // take a caption too.
    if (auto* etiqueta = qobject_cast<QLabel*>(control))
      etiqueta->setText(texto);
    else if (auto* boton = qobject_cast<QPushButton*>(control))
      boton->setText(texto);
    else if (auto* marco = qobject_cast<QGroupBox*>(control))
      marco->setTitle(texto);
    else
      LanzarFalloPropiedad(control, "Caption");
  }
}

}  // namespace Disposicion
