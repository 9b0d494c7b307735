/*
 * Parses XML text into a flat array of nodes and answers queries by scanning index ranges of it.
 * parse checks the bytes, lets pugixml build its own tree, insists on exactly one root element,
 * then copies that root's subtree into an XmlTree; the first failure ends the work with an
 * XmlError. Documents and elements share ownership of the finished, constant tree, so an element
 * stays usable after its document is gone.
 */
#include "core/xml.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include <pugixml.hpp>

namespace mv {

// The root element's subtree, flattened in document order: a subtree is a contiguous range of nodes.
struct XmlTree {
    // For <a><b>x</b><c/></a> the nodes are a, b, x, c at 0 to 3, and their ends are 4, 3, 3, 4.
    // The descendants of node i are therefore i + 1 up to, but not including, its end.
    struct Node {
        bool isText = false;
        std::string value;  // tag name, or the text itself
        std::vector<std::pair<std::string, std::string>> attributes;
        std::size_t end = 0;  // one past the last node of this subtree
    };
    std::vector<Node> nodes;
};

namespace {

XmlError errorAt(std::string_view text, std::size_t offset, std::string_view what) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const int column = 1 + static_cast<int>(offset - lineStart);
    std::string message = "XML error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                          ": " + std::string(what);
    return XmlError{std::move(message), line, column};
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The parser below us passes broken UTF-8 and control bytes through as text; a level file never has them.
std::optional<XmlError> checkCharacters(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return errorAt(text, i, "control character not allowed in XML");
        std::size_t length = 1;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (c >= 0x80) {
            // 0xC0 and 0xC1 are left out because they could only spell ASCII in two bytes. They,
            // stray continuation bytes and leads above 0xF4 all end in the error branch.
            if (c >= 0xC2 && c <= 0xDF) {
                length = 2;
            } else if (c >= 0xE0 && c <= 0xEF) {
                length = 3;
                // A smaller second byte after 0xE0 would be an overlong form of a character that
                // fits in two bytes; 0xF0 below gets the same treatment for three.
                if (c == 0xE0) low = 0xA0;
                if (c == 0xED) high = 0x9F;  // no surrogates
            } else if (c >= 0xF0 && c <= 0xF4) {
                length = 4;
                if (c == 0xF0) low = 0x90;
                // 0xF4 0x8F starts the last block of Unicode, which ends at U+10FFFF; a higher
                // second byte would go beyond it.
                if (c == 0xF4) high = 0x8F;
            } else {
                return errorAt(text, i, "invalid UTF-8");
            }
            // Must come before the following bytes are read: a sequence cut off by the end of the
            // text is an error, not a read past it.
            if (i + length > text.size()) return errorAt(text, i, "invalid UTF-8");
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (second < low || second > high) return errorAt(text, i, "invalid UTF-8");
            for (std::size_t k = 2; k < length; ++k)
                if (!isContinuation(static_cast<unsigned char>(text[i + k])))
                    return errorAt(text, i, "invalid UTF-8");
        }
        i += length;
    }
    return std::nullopt;
}

bool isText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// Copies the root's subtree without recursion, so deep nesting cannot exhaust the stack.
std::optional<XmlError> flatten(std::string_view text, pugi::xml_node root, XmlTree& tree) {
    // Indices of the elements whose subtrees are still being copied, innermost last. Indices
    // survive the growth of the node vector, where pointers would not.
    std::vector<std::size_t> open;
    auto close = [&] {
        // Everything below the element has been appended by now, so the current size is one past
        // its last descendant.
        tree.nodes[open.back()].end = tree.nodes.size();
        open.pop_back();
    };
    pugi::xml_node n = root;
    while (true) {
        const bool element = n.type() == pugi::node_element;
        if (element) {
            XmlTree::Node node{false, n.name(), {}, 0};
            for (const pugi::xml_attribute& a : n.attributes()) {
                const std::string_view attrName = a.name();
                // XML forbids repeating an attribute on one element. The names are compared as
                // they are collected, so the error points at the element that carries the repeat.
                const bool repeated = std::any_of(node.attributes.begin(), node.attributes.end(),
                                                  [&](const auto& seen) { return seen.first == attrName; });
                if (repeated)
                    return errorAt(text, static_cast<std::size_t>(n.offset_debug()),
                                   "attribute '" + std::string(attrName) + "' appears twice");
                node.attributes.emplace_back(a.name(), a.value());
            }
            // Taken before the push, so it is the index the new node is about to get.
            open.push_back(tree.nodes.size());
            tree.nodes.push_back(std::move(node));
        } else if (isText(n)) {
            // Text has no descendants, so its end is its own index plus one; the size is read
            // before the node is added.
            tree.nodes.push_back({true, n.value(), {}, tree.nodes.size() + 1});
        }
        if (element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Reached by an element only when it has no children; one with children is closed on the
        // way back up.
        if (element) close();
        // Climbs until a node has a following sibling, closing each parent it reaches. In
        // <a><b>x</b><c/></a>, x has none, so b is closed and c comes next; after c the climb
        // closes a and stops. Testing for the root first keeps the walk from leaving its subtree.
        while (n != root && !n.next_sibling()) {
            n = n.parent();
            close();
        }
        if (n == root) break;
        n = n.next_sibling();
    }
    return std::nullopt;
}

}  // namespace

std::variant<XmlDocument, XmlError> XmlDocument::parse(std::string_view text) {
    if (auto bad = checkCharacters(text)) return *bad;

    pugi::xml_document doc;
    // Fragment mode keeps stray top-level text, so it can be refused rather than silently dropped.
    const pugi::xml_parse_result result = doc.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result) {
        std::string what = result.description();
        if (!what.empty()) what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
        return errorAt(text, static_cast<std::size_t>(result.offset), what);
    }

    pugi::xml_node root;
    for (const pugi::xml_node& n : doc.children()) {
        const auto at = static_cast<std::size_t>(n.offset_debug());
        if (isText(n)) {
            // The node's value can begin with blanks, so the error is moved on to the first
            // visible character.
            const std::size_t indent = std::string_view(n.value()).find_first_not_of(" \t\r\n");
            return errorAt(text, at + (indent == std::string_view::npos ? 0 : indent),
                           "text outside the root element");
        }
        if (n.type() != pugi::node_element) continue;
        if (root) return errorAt(text, at, "more than one root element");
        root = n;
    }
    // Text without any element is reported at its very end.
    if (!root) return errorAt(text, text.size(), "no root element");

    // The pugixml document is local to this call, so the tree holds its own copies of all names
    // and values.
    auto tree = std::make_shared<XmlTree>();
    if (auto bad = flatten(text, root, *tree)) return *bad;
    return XmlDocument(std::move(tree));
}

XmlDocument::XmlDocument(std::shared_ptr<const XmlTree> tree) : tree_(std::move(tree)) {}

XmlElement XmlDocument::root() const {
    return XmlElement(tree_, 0);
}

std::vector<XmlElement> XmlDocument::elementsByTagName(std::string_view name) const {
    std::vector<XmlElement> found;
    // The element's search covers only what lies beneath it, so the root, kept at index 0, is
    // compared separately and comes first.
    if (tree_->nodes.front().value == name) found.push_back(root());
    for (XmlElement& e : root().elementsByTagName(name)) found.push_back(std::move(e));
    return found;
}

XmlElement::XmlElement(std::shared_ptr<const XmlTree> tree, std::size_t index)
    : tree_(std::move(tree)), index_(index) {}

std::string XmlElement::name() const {
    return tree_->nodes[index_].value;
}

// An attribute that is missing gives nullopt, while one that is present but empty gives an empty
// string.
std::optional<std::string> XmlElement::attribute(std::string_view name) const {
    for (const auto& [key, value] : tree_->nodes[index_].attributes)
        if (key == name) return value;
    return std::nullopt;
}

// Joins text from every depth in document order: <a>x<b>y</b>z</a> gives "xyz".
std::string XmlElement::text() const {
    std::string joined;
    const auto& nodes = tree_->nodes;
    for (std::size_t i = index_ + 1; i < nodes[index_].end; ++i)
        if (nodes[i].isText) joined += nodes[i].value;
    return joined;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> found;
    const auto& nodes = tree_->nodes;
    // Stepping to each node's end jumps over its descendants. In <a><b>x</b><c/></a> the index
    // goes 1, 3, 4, so x is never taken for a child of a.
    for (std::size_t i = index_ + 1; i < nodes[index_].end; i = nodes[i].end)
        if (!nodes[i].isText) found.push_back(XmlElement(tree_, i));
    return found;
}

std::vector<XmlElement> XmlElement::elementsByTagName(std::string_view name) const {
    std::vector<XmlElement> found;
    const auto& nodes = tree_->nodes;
    // Steps one node at a time, unlike children(), so matches at any depth are found, including
    // one nested in another.
    for (std::size_t i = index_ + 1; i < nodes[index_].end; ++i)
        if (!nodes[i].isText && nodes[i].value == name) found.push_back(XmlElement(tree_, i));
    return found;
}

}  // namespace mv
