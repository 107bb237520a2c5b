#pragma once

#include <string_view>

/// An item's icon and its hotspots end in its name.
namespace larkmoor::episodes::cellarwick::Item {

constexpr std::string_view spilla = "spilla";                               ///< pin
constexpr std::string_view pietra = "pietra";                               ///< stone
constexpr std::string_view CiotolaCibo = "CiotolaCibo";                     ///< food bowl
constexpr std::string_view femore = "femore";                               ///< thigh bone
constexpr std::string_view anello = "anello";                               ///< ring
constexpr std::string_view coltellino = "coltellino";                       ///< small knife
constexpr std::string_view pane = "pane";                                   ///< bread
constexpr std::string_view specchietto = "specchietto";                     ///< small mirror
constexpr std::string_view barattolovuoto = "barattolovuoto";               ///< empty jar
constexpr std::string_view barattoloconveleno = "barattoloconveleno";       ///< jar with venom
constexpr std::string_view ramo = "ramo";                                   ///< branch
constexpr std::string_view cordicella = "cordicella";                       ///< string
constexpr std::string_view astaarcofreccia = "astaarcofreccia";             ///< bow stave and arrow
constexpr std::string_view arco = "arco";                                   ///< bow
constexpr std::string_view arcofrecciaavvelenata = "arcofrecciaavvelenata"; ///< bow, poisoned
constexpr std::string_view ChiaviCella = "ChiaviCella";                     ///< cell keys

} // namespace larkmoor::episodes::cellarwick::Item
