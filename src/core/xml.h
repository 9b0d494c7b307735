// A read-only XML document: level layouts and the line game's hint file are read through this.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mv {

struct XmlTree;

struct XmlError {
    std::string message;  // one line, with the line and column it refers to
    int line = 0;         // 1-based
    int column = 0;       // 1-based, in bytes
};

// A view of one element. It keeps the parsed tree alive, so it stays valid after its document is gone.
class XmlElement {
public:
    std::string name() const;
    // Absent attributes are nullopt; present but empty ones are "".
    std::optional<std::string> attribute(std::string_view name) const;
    // The text of every descendant, in document order (comments and instructions are not text).
    std::string text() const;
    std::vector<XmlElement> children() const;
    // Descendants (not this element itself) with the given tag name, in document order.
    std::vector<XmlElement> elementsByTagName(std::string_view name) const;

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const XmlTree> tree, std::size_t index);

    std::shared_ptr<const XmlTree> tree_;
    std::size_t index_ = 0;
};

class XmlDocument {
public:
    // Well-formed UTF-8 with exactly one root element, or an error saying what is wrong and where.
    static std::variant<XmlDocument, XmlError> parse(std::string_view text);

    XmlElement root() const;
    // Every element with the given tag name, the root included, in document order.
    std::vector<XmlElement> elementsByTagName(std::string_view name) const;

private:
    explicit XmlDocument(std::shared_ptr<const XmlTree> tree);

    std::shared_ptr<const XmlTree> tree_;
};

}  // namespace mv
