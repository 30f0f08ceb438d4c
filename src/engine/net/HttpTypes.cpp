/*
 * Maps an error kind to a string literal, so the returned view stays valid for the whole run and
 * needs no owner.
 */
#include "engine/net/HttpTypes.h"

namespace engine {

std::string_view httpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::Connect:
            return "connect";
        case HttpError::TooLarge:
            return "too large";
        case HttpError::InvalidRequest:
            return "invalid request";
        case HttpError::Status:
            return "status";
        case HttpError::Other:
            return "other";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "other";
}

}  // namespace engine
