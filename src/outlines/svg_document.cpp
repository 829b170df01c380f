/*
 * Reads an SVG file's path elements and size, and converts path data into centred outlines. Parse
 * uses Select for both the paths and the root element, and copies their attributes out of the XML
 * tree, which ends with the call. Outline depends on the size that Parse settled on.
 */
#include "outlines/svg_document.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "geometry/path_transforms.h"
#include "outlines/svg_path.h"

namespace quorin {
namespace {

/// The SVG elements called `name` on an XPath axis, whatever prefix the document gives them.
std::vector<SvgDocument::Element> Select(const pugi::xml_document& xml, std::string_view axis,
                                         std::string_view name) {
  const std::string query = fmt::format(
      "{}::*[local-name()='{}' and namespace-uri()='http://www.w3.org/2000/svg']", axis, name);
  pugi::xpath_node_set matches = xml.select_nodes(query.c_str());
  // XPath results may come unsorted; this restores document order.
  matches.sort();
  std::vector<SvgDocument::Element> elements;
  for (const pugi::xpath_node& match : matches) {
    auto& attributes = elements.emplace_back().attributes;
    for (const pugi::xml_attribute attribute : match.node().attributes()) {
      attributes.emplace(attribute.name(), attribute.value());
    }
  }
  return elements;
}

}  // namespace

const std::string& SvgDocument::Element::Attribute(std::string_view name) const {
  const auto found = attributes.find(name);
  if (found == attributes.end()) {
    throw std::runtime_error(fmt::format("SVG element lacks the attribute \"{}\"", name));
  }
  return found->second;
}

std::optional<SvgDocument> SvgDocument::Parse(std::string_view text, Vec2 default_size) {
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size());
  // Text without any element also counts as a failed parse, so this case has to be told apart
  // before the general check throws.
  if (parsed.status == pugi::status_no_document_element) return std::nullopt;
  if (!parsed) throw std::runtime_error(fmt::format("Malformed SVG: {}", parsed.description()));

  SvgDocument document{default_size, Select(xml, "descendant", "path")};
  for (const Element& root : Select(xml, "child", "svg")) {
    // A root without `width` or `height` throws here, whereas a value that yields no number leaves
    // the default size, for both dimensions together.
    const auto height = SvgFont::ParseNumber(root.Attribute("height"));
    const auto width = SvgFont::ParseNumber(root.Attribute("width"));
    if (width && height) document.size = {*width, *height};
  }
  return document;
}

PathSet SvgDocument::Outline(std::string_view data) const {
  // Maps (x, y) to (x - width / 2, height / 2 - y): in a document of 200 by 100 the top left
  // corner (0, 0) becomes (-100, 50).
  const AffineTransform centered{.d = -1, .tx = -size.x / 2, .ty = size.y / 2};
  return Pathes::TransformedBy(SvgFont::ParseSvgPathData(data), centered);
}

}  // namespace quorin
