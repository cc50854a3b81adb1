#!/bin/sh
# Renders every icon of the built-in resources from the Tabler icon set into the PNGs under
# this folder and rewrites ../icons.qrc from the table below, which is therefore the one list
# of rendered icons: add a row there, run the script and commit the PNGs with the new qrc.
#
#   TABLER=/path/to/@tabler/icons/icons assets/icons/render-icons.sh
#
# Columns: the PNG path under this folder without ".png" (sub-folders are created), the Tabler
# icon ("name" for the outline set, "filled/name" for the filled one, "./source/name" for a
# drawing of the project's own in Tabler's style under this folder), then optionally the
# colour ("-" keeps the default) and the size in pixels, "96" or "116x64" (a non-square
# picture centres the icon at the height). A size ending in "!" ("45x15!") stretches the icon
# over the whole picture, leaving Tabler's two-unit margin outside it, for plates and pointers
# that must reach the picture's edges. A size ending in "^" ("160x192^") puts the icon at the
# top of a tall picture, leaving the bottom free for the caption that a tile draws over it.
# A line "[/prefix]" starts a resource prefix. A PNG path ending in ".svg" keeps the recoloured
# drawing itself.
#
# By default icons are drawn in a dark grey (31,33,38) on transparent, so that the theme's
# "replace_icon_color" can recolour them; the touch bar's own buttons are white, since they
# stand on the dark bar. Qt's own SVG renderer draws them (ImageMagick's
# built-in one gets the arcs of the outlines wrong); it needs g++ and libqt5svg5-dev.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
tabler=${TABLER:-/tmp/npmfetch/tabler/icons}
colour='#1f2126'
size=96 # pixels
qrc="$here/../icons.qrc"

# Colours beside the default grey: white for dark headers, the accent blue of an active
# button, the blue of the selection frame and the kinds of a message.
named_colour() {
    case "$1" in
    white) echo '#ffffff' ;;
    active) echo '#02b4fe' ;;
    frame) echo '#0078d7' ;;
    info) echo '#5ab4ff' ;;
    warning) echo '#ffc107' ;;
    critical) echo '#ff5252' ;;
    success) echo '#27ae60' ;;
    *)
        echo "render-icons.sh: unknown colour $1" >&2
        return 1
        ;;
    esac
}

# PNG path                                          Tabler icon                     colour    size
table='
[/icons]
modernMenu/Home                                     home                            white
modernMenu/Screenshare                              screen-share                    white
modernMenu/ScreenshareStop                          screen-share-off                white
modernMenu/Save                                     device-floppy                   white
modernMenu/OneTouch                                 hand-click                      white
modernMenu/Select                                   pointer                         white
modernMenu/Scroll                                   hand-move                       white
modernMenu/Reset                                    refresh                         white
modernMenu/Zoom                                     zoom                            white
modernMenu/Pens                                     pencil                          white
modernMenu/Multitool                                tools                           white
modernMenu/Shape                                    shape                           white
modernMenu/Text                                     typography                      white
modernMenu/Fill                                     bucket-droplet                  white
modernMenu/Scratch                                  scribble                        white
modernMenu/Eraser                                   eraser                          white
modernMenu/Vote                                     chart-bar                       white
modernMenu/Undo                                     arrow-back-up                   white
modernMenu/Redo                                     arrow-forward-up                white
modernMenu/Copy                                     copy                            white
modernMenu/Cut                                      cut                             white
modernMenu/Paste                                    clipboard                       white
modernMenu/PageBack                                 chevron-left                    white
modernMenu/PageNext                                 chevron-right                   white
modernMenu/Locate                                   current-location                white
modernMenu/Page                                     file                            white
modernMenu/AddPage                                  file-plus                       white
modernMenu/MoveMenu                                 arrows-move                     white
modernMenu/SplitscreenClose                         layout-off                      white
modernMenu/SplitscreenSettings                      adjustments-horizontal          white
modernMenu/Tools/MagnifierTool/MagnifierOut         zoom-out
modernMenu/Tools/MagnifierTool/MagnifierIn          zoom-in
modernMenu/Tools/PenTools/HardPen                   ballpen
modernMenu/Tools/PenTools/DottedPen                 line-dotted
modernMenu/Tools/PenTools/Highlighter               highlight
modernMenu/Tools/PenTools/Paintbrush                brush
modernMenu/Tools/PenTools/ChineseBrush              writing-sign
modernMenu/Tools/PenTools/LaserPen                  focus-2
modernMenu/Tools/PenTools/MagicPen                  wand
modernMenu/Tools/PenTools/TexturePen                texture
modernMenu/Tools/Shapes                             triangle-square-circle
modernMenu/Tools/3dShapes                           cube-3d-sphere
modernMenu/Tools/Lines                              line
modernMenu/Tools/ShapesTool/Rectangle               rectangle
modernMenu/Tools/ShapesTool/Circle                  circle
modernMenu/Tools/ShapesTool/Ellipse                 oval
modernMenu/Tools/ShapesTool/Parallelogram           skew-x
modernMenu/Tools/ShapesTool/Trapezoidal             skew-y
modernMenu/Tools/ShapesTool/RightAngle              angle
modernMenu/Tools/ShapesTool/Triangle                triangle
modernMenu/Tools/ShapesTool/Pentacle                pentagram
modernMenu/Tools/ShapesTool/Pentagon                pentagon
modernMenu/Tools/ShapesTool/Hexagon                 hexagon
modernMenu/Tools/ShapesTool/Recognition             scan
modernMenu/Tools/3dShapes/Cube                      cube
modernMenu/Tools/3dShapes/Cylinder                  cylinder
modernMenu/Tools/3dShapes/Roundtable                bowl
modernMenu/Tools/3dShapes/Cone                      cone
modernMenu/Tools/3dShapes/ThreePyramid              pyramid
modernMenu/Tools/3dShapes/FourPyramid               hexagonal-pyramid
modernMenu/Tools/3dShapes/Sphere                    sphere
modernMenu/Tools/3dShapes/Hemisphere                hemisphere
modernMenu/Tools/3dShapes/Dihedral                  book
modernMenu/Tools/LineTools/StraightLine             line
modernMenu/Tools/LineTools/Arrow                    arrow-narrow-right
modernMenu/Tools/LineTools/DottedLine               line-dashed
modernMenu/Tools/LineTools/ParallelLine             equal
modernMenu/Tools/LineTools/WaveLine                 wave-sine
modernMenu/Tools/LineTools/Arc                      vector-bezier-arc
modernMenu/Tools/LineTools/LineSegment              ruler-measure
modernMenu/Tools/LineTools/RubberBand               vector-spline
modernMenu/Tools/TextTools/Text                     letter-t
modernMenu/Tools/TextTools/Handwriting              signature
modernMenu/Tools/TextTools/STT                      microphone
modernMenu/TextSearch                               search
modernMenu/Tools/ScratchTool/ScratchArea            square-dashed
modernMenu/Tools/ScratchTool/Reveal                 eye
modernMenu/Tools/EraserTool/Eraser                  eraser
modernMenu/Tools/EraserTool/ClearSelection          lasso
modernMenu/Tools/EraserTool/ObjectClear             file-x
modernMenu/Close                                    x                               white
modernMenu/Tools/ColorSelector                      circle                          active
modernMenu/Tools/ColorDialog                        filled/rectangle                #f6f6f6
modernMenu/Tools/SizeDialog                         filled/rectangle                #f6f6f6
modernMenu/Tools/LineIcon                           line
modernMenu/Tools/LineIconActive                     line                            active
modernMenu/Tools/FillIcon                           bucket-droplet
modernMenu/Tools/FillIconActive                     bucket-droplet                  active
modernMenu/Tools/TranspIcon                         droplet-off
modernMenu/Tools/TranspIconActive                   droplet-off                     active
modernMenu/Tools/LineColor                          palette
modernMenu/Tools/FillColour                         paint
modernMenu/pullOutSessionTools                      tools
modernMenu/pullOutResource                          folder
modernMenu/pullOutDesktop                           device-desktop
modernMenu/StartMenu/Menu                           chalkboard                      white     234x54
modernMenu/StartMenu/Close                          x                               white
modernMenu/StartMenu/CloseActive                    x                               active
modernMenu/StartMenu/Arrow                          filled/triangle-inverted        -         45x15!
modernMenu/StartMenu/ItemActive                     filled/square                   active    234x45!
modernMenu/StartMenu/Message                        message                         white
modernMenu/StartMenu/SaveImage                      photo                           white
modernMenu/StartMenu/SaveImageActive                photo                           active
modernMenu/StartMenu/SaveTavrin                     file-pencil                     white
modernMenu/StartMenu/SaveTavrinActive               file-pencil                     active
modernMenu/StartMenu/SavePdf                        file-type-pdf                   white
modernMenu/StartMenu/SavePdfActive                  file-type-pdf                   active
modernMenu/StartMenu/SavePptx                       file-type-ppt                   white
modernMenu/StartMenu/SavePptxActive                 file-type-ppt                   active
modernMenu/MoveWidget/Top                           arrow-bar-to-up                 white
modernMenu/MoveWidget/Bottom                        arrow-bar-to-down               white
modernMenu/MoveWidget/Left                          arrow-bar-to-left               white
modernMenu/MoveWidget/Right                         arrow-bar-to-right              white
Nelvora/PullOutNelvora                              school
Nelvora/PullOutNelvoraActive                        school                          active
Nelvora/EmbedVote                                   checklist                       active    64
OneTouchTools/Triangle                              triangle
OneTouchTools/Circle                                circle
OneTouchTools/Line                                  line
OneTouchTools/Square                                square
OneTouchTools/BlackPen                              pencil                          #000000
OneTouchTools/GreenPen                              pencil                          #99cc00
OneTouchTools/RedPen                                pencil                          #ff0a0a
OneTouchTools/BluePen                               pencil                          #003399
OneTouchTools/YellowHighlighter                     highlight                       #ffcc00
OneTouchTools/RedHighlighter                        highlight                       #ff0a0a
OneTouchTools/Eraser                                eraser
OneTouchTools/Handwriting                           writing
OneTouchTools/NewPage                               file-plus
OneTouchTools/select                                pointer
OneTouchTools/BackPage                              chevron-left
OneTouchTools/NextPage                              chevron-right
OneTouchTools/Close                                 x
modernMenu/EditMenu/Selection/Lock                  lock                            frame     64
modernMenu/EditMenu/Selection/SelectionCirc         filled/circle                   frame     34
modernMenu/EditMenu/Selection/Corner                filled/circle-arrow-down-right  frame     34
modernMenu/EditMenu/Selection/Rotate                rotate-clockwise                frame     34
modernMenu/EditMenu/Selection/RotationSnapEnabled   magnet                          frame     40
modernMenu/EditMenu/Selection/RotationSnapDisabled  magnet-off                      frame     40
modernMenu/EditMenu/Selection/InfiniteClone         infinity                        frame     40
modernMenu/EditMenu/Selection/SelectFile            paperclip                       frame     116x64
modernMenu/EditMenu/Selection/SelectMessage         message                         frame     116x64
modernMenu/EditMenu/Selection/SelectPage            file-text                       frame     116x64
modernMenu/EditMenu/Selection/SelectUrl             link                            frame     116x64
modernMenu/EditMenu/Selection/SelectAudio           music                           frame     116x64
modernMenu/EditMenu/Selection/Reversal              flip-horizontal                 frame     64
modernMenu/EditMenu/Selection/Reversal2             flip-vertical                   frame     64
modernMenu/EditMenu/Selection/MirrorUp              arrow-bar-up                    frame     64
modernMenu/EditMenu/Selection/MirrorRight           arrow-bar-right                 frame     64
modernMenu/EditMenu/Selection/MirrorDown            arrow-bar-down                  frame     64
modernMenu/EditMenu/Selection/MirrorLeft            arrow-bar-left                  frame     64
modernMenu/EditMenu/Edit                            edit                            white
modernMenu/EditMenu/EditActive                      edit                            active
modernMenu/EditMenu/Vote                            chart-bar                       white
modernMenu/EditMenu/Delete                          trash                           white
modernMenu/EditMenu/DeleteActive                    trash                           active
modernMenu/EditMenu/LineThickness                   line-height                     white
modernMenu/EditMenu/LineThicknessActive             line-height                     active
modernMenu/EditMenu/LineFill                        brush                           white
modernMenu/EditMenu/LineFillActive                  brush                           active
modernMenu/EditMenu/Fill                            bucket-droplet                  white
modernMenu/EditMenu/FillActive                      bucket-droplet                  active
modernMenu/EditMenu/More                            dots                            white
modernMenu/EditMenu/MoreActive                      dots                            active
modernMenu/EditMenu/Note                            note                            white
modernMenu/EditMenu/NoteActive                      note                            active
modernMenu/EditMenu/moreMenu/AdditionalOptions      arrow-back-up                   white
modernMenu/EditMenu/moreMenu/Delete                 trash                           white
modernMenu/EditMenu/moreMenu/OnPressBackground      filled/square                   active    96!
modernMenu/EditMenu/moreMenu/Order                  stack                           -
modernMenu/EditMenu/moreMenu/EditHyperlink          link                            -
modernMenu/EditMenu/moreMenu/Lock                   lock                            -
modernMenu/EditMenu/moreMenu/Replay                 player-play                     -
modernMenu/EditMenu/moreMenu/Cut                    cut                             -
modernMenu/EditMenu/moreMenu/Clone                  copy-plus                       -
modernMenu/EditMenu/moreMenu/Flip                   flip-horizontal                 -
modernMenu/EditMenu/moreMenu/Mirrored               flip-vertical                   -
modernMenu/EditMenu/moreMenu/Export                 file-export                     -
modernMenu/EditMenu/moreMenu/SetAsBackground        background                      -
modernMenu/EditMenu/moreMenu/Animation              wand                            -
modernMenu/EditMenu/moreMenu/Copy                   copy                            -
modernMenu/EditMenu/moreMenu/InfinityClone          infinity                        -
modernMenu/EditMenu/moreMenu/CopyToDocument         file-import                     -
modernMenu/EditMenu/moreMenu/Group                  layers-union                    -
modernMenu/EditMenu/moreMenu/Ungroup                layers-subtract                 -
modernMenu/EditMenu/moreMenu/AddToResourceBank      library-plus                    -
modernMenu/EditMenu/moreMenu/Centre                 circle-dot                      -
modernMenu/EditMenu/moreMenu/Radius                 radius-top-left                 -
modernMenu/EditMenu/moreMenu/ReadAloud              volume                          -
modernMenu/EditMenu/moreMenu/InscribeCircle         triangle                        -
modernMenu/EditMenu/moreMenu/SendToBack             stack-back                      -
modernMenu/EditMenu/moreMenu/SendToBottom           arrow-bar-to-down               -
modernMenu/EditMenu/moreMenu/BringToFront           stack-front                     -
modernMenu/EditMenu/moreMenu/BringToTop             arrow-bar-to-up                 -
modernMenu/EditMenu/moreMenu/RecogniseHandwriting   writing                         -
modernMenu/EditMenu/moreMenu/ImageSlice             slice                           -
classicMenu/property                                adjustments-horizontal          -
imageOcr/menuIcon                                   text-recognition                -
Hyperlink/File                                      paperclip                       frame     116x64
Hyperlink/Url                                       link                            frame     116x64
Hyperlink/Message                                   message                         frame     116x64
Hyperlink/Page                                      file-text                       frame     116x64
Hyperlink/Audio                                     music                           frame     116x64
Hyperlink/Anchors                                   anchor                          frame     116x64
Hyperlink/WebPageLink_item                          world-www                       frame     128
Hyperlink/Remove                                    x
Hyperlink/Search                                    search
Keyboard                                            keyboard
KeyboardActive                                      keyboard                        active
backspace                                           backspace
Hyperlink/Accept                                    check
Hyperlink/AcceptActive                              check                           active
PageDialog/UpButton                                 chevron-up
PageDialog/DownButton                               chevron-down
PageDialog/AddPage                                  file-plus
PageDialog/CopyPage                                 copy
PageDialog/SelectButton                             square
PageDialog/SelectButtonActive                       square-check                    active
PageDialog/SelectButton2                            square
PageDialog/SelectButtonActive2                      square-check                    active
PageDialog/Cancel                                   x
PageDialog/CancelPressed                            x                               active
PageDialog/Apply                                    check
PageDialog/ApplyPressed                             check                           active
PageDialog/RecycleBin                               trash
PageDialog/RecycleBinClicked                        trash                           active
modernMenu/TextMenu/down                            chevron-down
modernMenu/TextMenu/bold                            bold
modernMenu/TextMenu/italic                          italic
modernMenu/TextMenu/underline                       underline
modernMenu/TextMenu/color                           palette
modernMenu/TextMenu/keyboard                        keyboard
modernMenu/TextMenu/trash                           trash
modernMenu/TextMenu/more                            dots
modernMenu/TextMenu/bullet                          list
modernMenu/TextMenu/numbering                       list-numbers
modernMenu/TextMenu/undo                            arrow-back-up
modernMenu/TextMenu/redo                            arrow-forward-up
modernMenu/TextMenu/adjustLeft                      align-left
modernMenu/TextMenu/adjustCenter                    align-center
modernMenu/TextMenu/adjustRight                     align-right
modernMenu/TextMenu/adjustFull                      align-justified
modernMenu/TextMenu/copy                            copy
modernMenu/TextMenu/cut                             cut
modernMenu/TextMenu/paste                           clipboard
modernMenu/TextMenu/html                            code
modernMenu/TextMenu/background                      filled/square                   #f2f2f2   96x96!
modernMenu/TextMenu/active                          filled/square                   active    96x96!
check-mark-ok                                       check                           success   32
Tools/Disciplines/GraphCalc/OK                      check
Tools/Disciplines/GraphCalc/Cancel                  x
cursor/multiClickBlueNode                           filled/circle                   #2980b9   30
cursor/multiClickBlackNode                          filled/circle                   #000000   30
cursor/multiClickOk                                 filled/circle-check             success   40
cursor/eraserMain                                   eraser                          -         32
cursor/scratchBrush                                 brush                           -         32
Settings/Remove                                     circle-x                        white
Settings/RemoveActive                               circle-x                        active
Settings/Search                                     search
Settings/SearchActive                               search                          active
Settings/Accept                                     check
Settings/AcceptActive                               check                           active
Settings/UpdateIcon                                 cloud-download                  -         192
Settings/TavrinText                                 chalkboard                      -         240x60
Settings/Close                                      x
Settings/Pipette                                    color-picker
Settings/Success                                    circle-check                    success
Settings/Warning                                    alert-triangle                  warning
Settings/Failed                                     circle-x                        critical
Settings/LibraryIcon                                books                           -         192
update/noConnection                                 cloud-off                       critical
update/updateAvailable                              file-alert                      warning
modernMenu/CheckBox                                 square
modernMenu/CheckBoxActive                           square-check                    active
Tools/Disciplines/Clear                             x
ResourceBank/Magnifier                              search
ResourceBank/MenuMyComputer                         device-laptop
ResourceBank/MenuMyItems                            folder-star
ResourceBank/MenuCollections                        books
ResourceBank/MenuFavourites                         star
ResourceBank/MenuRemote                             cloud
ResourceBank/Smart                                  world-search
ResourceBank/ClassFlow                              school
ResourceBank/DropBox                                brand-dropbox
ResourceBank/GoogleDrive                            brand-google-drive
ResourceBank/Cancel                                 x
ResourceBank/Apply                                  check
ResourceBank/Favourite                              filled/star
ResourceBank/Pin                                    pin
ResourceBank/PinIn                                  filled/pinned
ResourceBank/Refresh                                refresh
ResourceBank/AddDir                                 folder-plus
ResourceBank/PageBack                               chevron-left
ResourceBank/PageForward                            chevron-right
ResourceBank/Loading                                hourglass
dir                                                 folder
drive                                               device-sd-card
SessionTools/MenuThemes                             wallpaper                       white
SessionTools/MenuSubjects                           books                           white
SessionTools/MenuPresentationTools                  presentation                    white
SessionTools/MenuCustomTools                        apps                            white
SessionTools/PresentationTools/Table/ToggleUp       chevron-up
SessionTools/PresentationTools/Table/ToggleDown     chevron-down
SessionTools/DropDownArrow                          chevron-down
SessionTools/Subjects/FunctionGraph                 math-function                   -         160x192^
SessionTools/Subjects/XYaxis                        chart-scatter                   -         160x192^
SessionTools/Subjects/FormulaRecognition            math-symbols                    -         160x192^
SessionTools/Subjects/Calculator                    calculator                      -         160x192^
SessionTools/Subjects/Ruler                         ruler-2                         -         160x192^
SessionTools/Subjects/Compass                       geometry                        -         160x192^
SessionTools/PresentationTools/TeachingClock        clock-hour-4                    -         160x192^
SessionTools/PresentationTools/Magnifier            zoom-in                         -         160x192^
SessionTools/PresentationTools/ScreenWrap           layout-navbar-collapse          -         160x192^
SessionTools/PresentationTools/Spotlight            bulb                            -         160x192^
SessionTools/PresentationTools/ScreenCamera         video                           -         160x192^
SessionTools/PresentationTools/Clock                clock                           -         160x192^
SessionTools/PresentationTools/Calendar             calendar                        -         160x192^
SessionTools/PresentationTools/Timer                hourglass                       -         160x192^
SessionTools/PresentationTools/Visualiser           device-cctv                     -         160x192^
SessionTools/PresentationTools/PageReplay           history                         -         160x192^
SessionTools/PresentationTools/BoardInBoard         picture-in-picture              -         160x192^
SessionTools/PresentationTools/Screenshot           screenshot                      -         160x192^
SessionTools/PresentationTools/BlackScreen          device-desktop-off              -         160x192^
SessionTools/PresentationTools/Chart                chart-bar                       -         160x192^
SessionTools/PresentationTools/Table                table                           -         160x192^
SessionTools/PresentationTools/QuickPen             pencil-bolt                     -         160x192^
SessionTools/PresentationTools/Mandala              flower                          -         160x192^
SessionTools/PresentationTools/ImageOcr             text-scan-2                     -         160x192^
Inkform/Inkform                                     writing                         -         160x192^
WebView/WebView                                     world-www                       -         160x192^
splitscreen/splitscreen                             layout-columns                  -         160x192^
Tools/slideshow/SlideShow                           slideshow                       -         160x192^
SessionTools/CustomTools/ChooseFileButton           folder-open
SessionTools/CustomTools/DeleteButton               trash
SessionTools/CustomTools/SaveButton                 device-floppy
resizer                                             arrows-diagonal-2
PageReplay/Start                                    player-play
PageReplay/Pause                                    player-pause
PageReplay/Stop                                     player-stop
PageReplay/Close                                    x
PageReplay/ScreenCamera                             camera
PageReplay/Loop                                     repeat
PageReplay/1_4x                                     chevrons-left
PageReplay/1_2x                                     multiplier-0-5x
PageReplay/1x                                       multiplier-1x
PageReplay/2x                                       multiplier-2x
PageReplay/4x                                       chevrons-right
fileFormats/avi                                     movie
fileFormats/mp4                                     movie
fileFormats/mpeg                                    movie
fileFormats/mpg                                     movie
fileFormats/fla                                     bolt
fileFormats/flv                                     movie
fileFormats/mkv                                     movie
fileFormats/ogm                                     movie
fileFormats/ogg                                     file-music
fileFormats/ogv                                     movie
fileFormats/mov                                     movie
fileFormats/wmv                                     movie
fileFormats/f4v                                     movie
fileFormats/swf                                     bolt
fileFormats/wav                                     file-music
fileFormats/mp3                                     file-music
fileFormats/wma                                     file-music
fileFormats/gallery                                 photo
fileFormats/galleryitem                             photo-plus
fileFormats/default                                 file-unknown
fileFormats/doc                                     file-type-doc
fileFormats/xls                                     file-type-xls
fileFormats/ppt                                     file-type-ppt
fileFormats/text                                    file-type-txt
fileFormats/html                                    file-type-html
fileFormats/htm                                     file-type-html
fileFormats/pdf                                     file-type-pdf
fileFormats/odt                                     file-text
fileFormats/ods                                     file-spreadsheet
fileFormats/odp                                     presentation
fileFormats/iwb                                     chalkboard
fileFormats/qorv                                    file-pencil
fileFormats/notebook                                notebook
fileFormats/flipchart                               presentation-analytics
classicMenu/file                                    file
classicMenu/ScreenshareOff                          screen-share-off
classicMenu/undo                                    arrow-back-up
classicMenu/redo                                    arrow-forward-up
classicMenu/newPage                                 file-plus
classicMenu/deletePage                              file-x
classicMenu/previousePage                           player-track-prev
classicMenu/page                                    square
classicMenu/nextPage                                player-track-next
classicMenu/contextMenu                             menu-deep
classicMenu/floatingToolbar                         hand-click
classicMenu/zoom                                    zoom
classicMenu/roam                                    hand-move
classicMenu/select                                  pointer
classicMenu/pen                                     pencil
classicMenu/line                                    line
classicMenu/2Dshapes                                triangle-square-circle
classicMenu/3Dshapes                                cube
classicMenu/Eraser                                  eraser
classicMenu/insert                                  library-plus
classicMenu/resource                                books
classicMenu/text                                    typography
classicMenu/scratch                                 ticket
classicMenu/fill                                    bucket
classicMenu/borderFill                              bucket-droplet
classicMenu/math                                    math
classicMenu/others                                  tools
classicMenu/customToolsIcon                         apps
classicMenu/desktopMode                             device-desktop
classicMenu/dir                                     dots
classicMenu/qorvIcon                                brand-qq
classicMenu/upArrow                                 chevron-up
classicMenu/downArrow                               chevron-down
classicMenu/transparent                             grid-dots
classicMenu/Pen/pencil                              pencil
classicMenu/Pen/penMagic                            wand
classicMenu/Pen/penP2P                              line-dotted
classicMenu/Pen/penHighlighter                      highlight
classicMenu/Pen/penSoft                             brush
classicMenu/Pen/penCalligraph                       feather
classicMenu/Line/line-line                          line
classicMenu/Line/style-dash                         line-dashed
classicMenu/Line/Style-dot                          dots
classicMenu/Line/style-dash-dot                     separator
classicMenu/Line/style-dash-dot-dot                 separator-horizontal
classicMenu/Shape/Rectangle                         rectangle
classicMenu/Shape/Circle                            circle
classicMenu/Shape/Ellipse                           oval
classicMenu/Shape/Parellelogram                     skew-x
classicMenu/Shape/Trapezoidal                       skew-y
classicMenu/Shape/RightTriangle                     angle
classicMenu/Shape/Triangle                          triangle
classicMenu/Shape/Pentacle                          star
classicMenu/Shape/Pentagon                          pentagon
classicMenu/Shape/Hexagon                           hexagon
classicMenu/Shape/Free                              sparkles
classicMenu/Shape3D/cube                            cube
classicMenu/Shape3D/cylinder                        cylinder
classicMenu/Shape3D/roundtable                      circle-half
classicMenu/Shape3D/cone                            cone
classicMenu/Shape3D/threePyramid                    pyramid
classicMenu/Shape3D/fourPyramid                     triangle-inverted
classicMenu/Shape3D/sphere                          sphere
classicMenu/Shape3D/hemisphere                      hemisphere
classicMenu/Shape3D/dihedral                        book
classicMenu/Eraser/eraserSmall                      eraser                          -         48
classicMenu/Eraser/eraserMiddle                     eraser                          -         72
classicMenu/Eraser/eraserBig                        eraser
classicMenu/Eraser/eraserEllipse                    circle-dashed
classicMenu/Eraser/eraserObject                     eraser-off
classicMenu/Eraser/eraserPage                       file-text
classicMenu/Text/text                               text-size
classicMenu/Text/handwriting                        writing
classicMenu/Text/stt                                microphone
classicMenu/Scratch/scratchArea                     ticket
classicMenu/Scratch/scratchBrush                    brush
classicMenu/File/newFile                            file-plus
classicMenu/File/open                               folder-open
classicMenu/File/export                             file-export
classicMenu/File/import                             file-import
classicMenu/File/save                               device-floppy
classicMenu/File/saveAs                             file-pencil
classicMenu/File/formatPdf                          file-type-pdf
classicMenu/File/formatJpg                          file-type-jpg
classicMenu/File/print                              printer
classicMenu/File/formatPPTX                         file-type-ppt
classicMenu/Zoom/zoom-in                            zoom-in
classicMenu/Zoom/zoom-out                           zoom-out
classicMenu/Zoom/roam-reset                         zoom-reset
classicMenu/Zoom/zoom                               zoom-scan
classicMenu/Insert/office                           file-text
classicMenu/Insert/image                            photo
classicMenu/Insert/flash                            bolt
classicMenu/Insert/video                            video
classicMenu/Insert/chart                            chart-bar
classicMenu/Insert/table                            table
classicMenu/Insert/bgColor                          palette
classicMenu/Insert/bgImage                          background
classicMenu/Insert/bgClear                          square-off
classicMenu/Math/ruler                              ruler
classicMenu/Math/triangle30                         triangle
classicMenu/Math/triangle                           triangle-inverted
classicMenu/Math/protractor                         angle
classicMenu/Math/compasses                          compass
classicMenu/Math/function                           math-function
classicMenu/Math/mathFormula                        math
classicMenu/Math/coordinate                         axis-y
classicMenu/Math/calculator                         calculator
classicMenu/Math/geoprotractor                      geometry
classicMenu/Math/protractor_180_360                 rotate-360
classicMenu/QuitApp                                 power
classicMenu/Others/shade                            eye-off
classicMenu/Others/blackScreen                      device-desktop-off
classicMenu/Others/fullScreen                       maximize
classicMenu/Others/screenCapture                    screenshot
classicMenu/Others/screenRecord                     player-record
classicMenu/Others/spotlight                        bulb
classicMenu/Others/exhibition                       presentation
classicMenu/Others/keyboard                         keyboard
classicMenu/Others/screenWrap                       layout-navbar-collapse
classicMenu/Others/clock                            clock
classicMenu/Others/calendar                         calendar
classicMenu/Others/timer                            hourglass
classicMenu/Others/pageReplay                       history
classicMenu/Others/boardInBoard                     picture-in-picture
imageOcr/icon                                       text-scan-2
imageOcr/open                                       folder-open
imageOcr/select                                     pointer
imageOcr/Text                                       letter-t
imageOcr/TextActive                                 letter-t                        active
imageOcr/image                                      photo
imageOcr/Remove                                     x
imageOcr/Clear                                      clear-all
imageOcr/SettingsIcon                               settings
imageOcr/Apply                                      check
eraserIcon10                                        circle                          -         10x10!
eraserIcon20                                        circle                          -         20x20!
eraserIcon40                                        circle                          -         40x40!
nelvora/yes_button                                  circle-check
nelvora/no_button                                   circle-x
setBackgroundImage/imageFit                         arrows-maximize                 -         128x106
setBackgroundImage/imageFit_active                  arrows-maximize                 active    128x106
setBackgroundImage/imagePadding                     layout-grid                     -         128x106
setBackgroundImage/imagePadding_active              layout-grid                     active    128x106
setBackgroundImage/imageCenter                      focus-centered                  -         128x106
setBackgroundImage/imageCenter_active               focus-centered                  active    128x106
SessionTools/PresentationTools/Timer/Move           arrows-move                     white
SessionTools/PresentationTools/Timer/Settings       settings                        white
SessionTools/PresentationTools/Timer/Close          x                               white
SessionTools/PresentationTools/Timer/CountDown      clock-up
SessionTools/PresentationTools/Timer/CountDown_Active clock-up                      active
SessionTools/PresentationTools/Timer/CountUp        clock-down
SessionTools/PresentationTools/Timer/CountUp_Active clock-down                      active
SessionTools/PresentationTools/Timer/Stop           player-stop
SessionTools/PresentationTools/Timer/StopActive     player-stop                     active
SessionTools/PresentationTools/Timer/Play           player-play
SessionTools/PresentationTools/Timer/PlayActive     player-play                     active
SessionTools/PresentationTools/Timer/Pause          player-pause
SessionTools/PresentationTools/Timer/PauseActive    player-pause                    active
SessionTools/PresentationTools/Timer/ToggleUp       chevron-up
SessionTools/PresentationTools/Timer/ToggleDown     chevron-down
SessionTools/PresentationTools/TeachingClock/visible eye
SessionTools/PresentationTools/TeachingClock/inisible eye-off
SessionTools/PresentationTools/BlackScreen/OK       check                           white
SessionTools/PresentationTools/BlackScreen/Cancel   x                               white
SessionTools/PresentationTools/Calendar/Move        arrows-move                     white
SessionTools/PresentationTools/Calendar/Settings    settings                        white
SessionTools/PresentationTools/Calendar/Close       x                               white
SessionTools/PresentationTools/Calendar/MonthBack   chevron-left                    white
SessionTools/PresentationTools/Calendar/MonthNext   chevron-right                   white
SessionTools/PresentationTools/Calendar/DateHighlighter circle                      active
SessionTools/PresentationTools/ClockAnalogue/Move   arrows-move
SessionTools/PresentationTools/ClockAnalogue/Close  x
SessionTools/PresentationTools/Magnifier/Close      x                               white
SessionTools/PresentationTools/Magnifier/MagnifyOptions adjustments-horizontal      white
SessionTools/PresentationTools/Magnifier/MagnifierIn zoom-in
SessionTools/PresentationTools/Magnifier/MagnifierOut zoom-out
SessionTools/PresentationTools/Magnifier/MagnifierOptionBar filled/square           #f6f6f6   300x44!
SessionTools/PresentationTools/Spotlight/Close      x                               white
SessionTools/PresentationTools/Spotlight/Rectangle  square                          white
SessionTools/PresentationTools/Spotlight/Circle     circle                          white
SessionTools/PresentationTools/Spotlight/Settings   settings                        white
SessionTools/PresentationTools/ScreenWrap/Restore   restore
SessionTools/PresentationTools/ScreenWrap/Resize    arrows-diagonal
SessionTools/PresentationTools/ScreenWrap/Settings  settings
SessionTools/PresentationTools/ScreenWrap/Close     x
SessionTools/PresentationTools/Table/mergeLeft      arrow-bar-to-left
SessionTools/PresentationTools/Table/mergeUp        arrow-bar-to-up
SessionTools/PresentationTools/Table/mergeRight     arrow-bar-to-right
SessionTools/PresentationTools/Table/mergeDown      arrow-bar-to-down
SessionTools/PresentationTools/Table/OK             check
SessionTools/PresentationTools/Table/contextMenu    filled/triangle-inverted        -         32x16!
SessionTools/PresentationTools/BoardInBoard/Select  pointer
SessionTools/PresentationTools/BoardInBoard/SelectActive pointer                    active
SessionTools/PresentationTools/BoardInBoard/Roam    hand-move
SessionTools/PresentationTools/BoardInBoard/RoamActive hand-move                    active
SessionTools/PresentationTools/BoardInBoard/Pen     pencil
SessionTools/PresentationTools/BoardInBoard/PenActive pencil                        active
SessionTools/PresentationTools/BoardInBoard/Eraser  eraser
SessionTools/PresentationTools/BoardInBoard/EraserActive eraser                     active
SessionTools/PresentationTools/BoardInBoard/Text    typography
SessionTools/PresentationTools/BoardInBoard/TextActive typography                   active
SessionTools/PresentationTools/BoardInBoard/anchor  anchor
SessionTools/PresentationTools/BoardInBoard/anchorActive anchor                     active
SessionTools/PresentationTools/BoardInBoard/SaveAsImage photo
SessionTools/PresentationTools/BoardInBoard/SaveAsImageActive photo                 active
SessionTools/PresentationTools/BoardInBoard/Trash   trash
SessionTools/PresentationTools/BoardInBoard/TrashActive trash                       active
SessionTools/PresentationTools/BoardInBoard/SaveAsNote device-floppy
SessionTools/PresentationTools/BoardInBoard/SaveAsNoteActive device-floppy          active
SessionTools/PresentationTools/BoardInBoard/Folder  folder
SessionTools/PresentationTools/BoardInBoard/FolderActive folder                     active
SessionTools/PresentationTools/BoardInBoard/Close   x
SessionTools/PresentationTools/BoardInBoard/CloseActive x                           active
SessionTools/PresentationTools/BoardInBoard/boardRubber eraser                      -         32
Tools/Mandala/Settings                              settings
Tools/Mandala/Clear                                 trash
Tools/Mandala/close                                 x
Tools/Mandala/Apply                                 check
Tools/Disciplines/FunctionPlot/Select               pointer
Tools/Disciplines/FunctionPlot/Pen                  pencil
Tools/Disciplines/FunctionPlot/Highlighter          highlight
Tools/Disciplines/FunctionPlot/Eraser               eraser
Tools/Disciplines/FunctionPlot/Clear                trash
Tools/Disciplines/FunctionPlot/Formula              math-function
Tools/Disciplines/FunctionPlot/ScreenCapture        camera
Tools/Disciplines/FunctionPlot/Close                x
WebView/back                                        arrow-left
WebView/backActive                                  arrow-left                      active
WebView/forward                                     arrow-right
WebView/forwardActive                               arrow-right                     active
WebView/refresh                                     refresh
WebView/refreshActive                               refresh                         active
WebView/home                                        home
WebView/homeActive                                  home                            active
WebView/screenshot                                  camera
WebView/screenshot_active                           camera                          active
WebView/hyperlink                                   link
WebView/hyperlink_active                            link                            active
Inkform/PieChart                                    chart-pie                       white
Inkform/PieChartActive                              chart-pie                       active
Inkform/LineChart                                   chart-line                      white
Inkform/LineChartActive                             chart-line                      active
Inkform/BarChart                                    chart-bar                       white
Inkform/BarChartActive                              chart-bar                       active
Inkform/FlowChart                                   sitemap                         white
Inkform/FlowChartActive                             sitemap                         active
Inkform/MindMap                                     affiliate                       white
Inkform/MindMapActive                               affiliate                       active
Inkform/Handwriting                                 writing
Inkform/StartReco                                   wand                            white
Inkform/StartRecoActive                             wand                            active
Inkform/Clear                                       trash                           white
Inkform/ClearActive                                 trash                           active
Inkform/Close                                       x                               white
ScreenCapture/AllScreen                             device-desktop
ScreenCapture/AllScreenActive                       device-desktop                  active
ScreenCapture/Selection                             marquee-2
ScreenCapture/SelectionActive                       marquee-2                       active
ScreenCapture/FreeSelection                         lasso
ScreenCapture/FreeSelectionActive                   lasso                           active
ScreenCapture/Close                                 x
modernMenu/DesktopMenu/Move                         arrows-move
modernMenu/DesktopMenu/MoveActive                   arrows-move                     active
modernMenu/DesktopMenu/OneTouch                     hand-click
modernMenu/DesktopMenu/OneTouchActive               hand-click                      active
modernMenu/DesktopMenu/Highlighter                  highlight
modernMenu/DesktopMenu/HighlighterActive            highlight                       active
modernMenu/DesktopMenu/Select                       pointer
modernMenu/DesktopMenu/SelectActive                 pointer                         active
modernMenu/DesktopMenu/Pen                          pencil
modernMenu/DesktopMenu/PenActive                    pencil                          active
modernMenu/DesktopMenu/Eraser                       eraser
modernMenu/DesktopMenu/EraserActive                 eraser                          active
modernMenu/DesktopMenu/EraserPage                   clear-all
modernMenu/DesktopMenu/EraserPageActive             clear-all                       active
modernMenu/DesktopMenu/ScreenGrab                   screenshot
modernMenu/DesktopMenu/ScreenGrabActive             screenshot                      active
modernMenu/DesktopMenu/Home                         home
modernMenu/DesktopMenu/HomeActive                   home                            active
modernMenu/DesktopMenu/QuitApp                      power
modernMenu/DesktopMenu/QuitAppActive                power                           active
modernMenu/DesktopMenu/Dock                         chevron-compact-right           -         40x116
modernMenu/DesktopMenu/Dock2                        chevron-compact-left            -         40x116
classicMenu/Close                                   x
classicMenu/leftArrow                               chevron-left
classicMenu/rightArrow                              chevron-right
ScreenRecorder/Close                                x                               white
ScreenRecorder/settings                             settings                        white
ScreenRecorder/minimize                             arrows-minimize                 white
ScreenRecorder/Play                                 player-play                     white
ScreenRecorder/PlayActive                           player-play                     active
ScreenRecorder/Record                               player-record                   white
ScreenRecorder/RecordOffActive                      player-stop                     active
ScreenRecorder/ScreenSelection                      marquee-2
SessionTools/PresentationTools/Visualiser/volumeMute volume-off
SessionTools/PresentationTools/Visualiser/rotate_right rotate-clockwise
SessionTools/PresentationTools/Visualiser/take_schoot camera
SessionTools/PresentationTools/Visualiser/record_off player-record
SessionTools/PresentationTools/Visualiser/record_on player-stop active
SessionTools/PresentationTools/Visualiser/options settings
SessionTools/PresentationTools/Visualiser/close x
fullscreenPages                                     files
fullscreenPrev                                      player-track-prev
fullscreenNext                                      player-track-next
fullscreenClose                                     x
floatingMenu/colourRed                              filled/circle                   #ff0000
floatingMenu/colourBlue                             filled/circle                   #0000ff
floatingMenu/colourGreen                            filled/circle                   #00ff00
floatingMenu/colourBlack                            filled/circle                   #000000
floatingMenu/rectangleShape                         rectangle
floatingMenu/lineShape                              line
floatingMenu/ellipseShape                           oval
floatingMenu/triangleShape                          triangle
floatingMenu/hightlighterGreen                      highlight                       #00ff00
floatingMenu/hightlighterRed                        highlight                       #ff0000
floatingMenu/hightlighterYellow                     highlight                       #ffff00
floatingMenu/handwriting                            writing
floatingMenu/previousePage                          player-track-prev
floatingMenu/nextPage                               player-track-next
floatingMenu/addPage                                file-plus
classicMenu/eraserMiddleOneTouch                    eraser
modernMenu/BussinesToolbar/Move                     arrows-move
modernMenu/BussinesToolbar/Close                    x
modernMenu/BussinesToolbar/BlackDoubleArrow         arrows-horizontal               #000000
modernMenu/BussinesToolbar/RedDoubleArrow           arrows-horizontal               #ff0a0a
modernMenu/BussinesToolbar/BlackArrow               arrow-right                     #000000
modernMenu/BussinesToolbar/RedArrow                 arrow-right                     #ff0a0a
modernMenu/BussinesToolbar/BlackLine                line                            #000000
modernMenu/BussinesToolbar/BlueLine                 line                            #003399
modernMenu/BussinesToolbar/RedLine                  line                            #ff0a0a
modernMenu/BussinesToolbar/GreenLine                line                            #99cc00
modernMenu/BussinesToolbar/RedHighlighter           highlight                       #ff0a0a
modernMenu/BussinesToolbar/YellowHighlighter        highlight                       #ffcc00
modernMenu/BussinesToolbar/BlackDashLine            line-dotted                     #000000
modernMenu/BussinesToolbar/RedDashLine              line-dotted                     #ff0a0a
about                                               info-circle
Tools/ImageSlicer/accept                            check                           success
Tools/ImageSlicer/cancel                            x                               critical
Tools/ImageSlicer/move                              arrows-move                     frame
Tools/ImageSlicer/moveActive                        arrows-move                     active
Tools/ImageSlicer/clear                             eraser                          warning
Tools/ImageSlicer/unselected                        circle                          frame
Tools/ImageSlicer/selected                          circle-dot                      active
[/mediaPlayer]
MediaPlayer/play                                    player-play                     white     48
MediaPlayer/playActive                              player-play                     active    48
MediaPlayer/pause                                   player-pause                    white     48
MediaPlayer/pauseActive                             player-pause                    active    48
MediaPlayer/stop                                    player-stop                     white     48
MediaPlayer/stopActive                              player-stop                     active    48
MediaPlayer/takeShot                                camera                          white     48
MediaPlayer/takeShotActive                          camera                          active    48
MediaPlayer/volumeNormal                            volume                          white     48
MediaPlayer/volumeNormalActive                      volume                          active    48
MediaPlayer/volumeMute                              volume-off                      white     48
MediaPlayer/volumeMuteActive                        volume-off                      active    48
MediaPlayer/1_4x                                    ./source/multiplier-0-25x       white     48
MediaPlayer/1_4x_Active                             ./source/multiplier-0-25x       active    48
MediaPlayer/1_2x                                    multiplier-0-5x                 white     48
MediaPlayer/1_2x_Active                             multiplier-0-5x                 active    48
MediaPlayer/1x                                      multiplier-1x                   white     48
MediaPlayer/1x_Active                               multiplier-1x                   active    48
MediaPlayer/2x                                      multiplier-2x                   white     48
MediaPlayer/2x_Active                               multiplier-2x                   active    48
MediaPlayer/4x                                      ./source/multiplier-4x          white     48
MediaPlayer/4x_Active                               ./source/multiplier-4x          active    48
MediaPlayer/audio_item.svg                          music                           -
[/notifyIcons]
notification/info                                   info-circle                     info      64
notification/warning                                alert-triangle                  warning   64
notification/critical                               alert-octagon                   critical  64
'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/render.cpp" <<'CPP'
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
// render <svg> <png> <width> <height> <colour> [fill|top]
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return 1;
    const int width = QByteArray(argv[3]).toInt();
    const int height = QByteArray(argv[4]).toInt();
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The icons are square: a wide picture gets the icon centred at its full height, unless
    // it is filled, where the drawing area (units 2 to 22 of 24) covers the whole picture.
    const int side = qMin(width, height);
    if (argc > 6 && QByteArray(argv[6]) == "fill")
        renderer.render(&painter, QRectF(-width / 10.0, -height / 10.0, width * 1.2, height * 1.2));
    else if (argc > 6 && QByteArray(argv[6]) == "top")
        renderer.render(&painter, QRectF(width * 0.15, width * 0.1, width * 0.7, width * 0.7));
    else
        renderer.render(&painter, QRectF((width - side) / 2.0, (height - side) / 2.0, side, side));
    painter.end();
    // Edge pixels come back from premultiplied painting with rounded colours; give every
    // pixel the drawing colour exactly, so that a recolouring threshold catches them all.
    const QRgb ink = QColor(QString::fromLocal8Bit(argv[5])).rgb();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qAlpha(line[x]) ? (ink & RGB_MASK) | (qAlpha(line[x]) << 24) : 0;
    }
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
CPP
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -o "$work/render" "$work/render.cpp" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)

echo "$table" | {
    echo '<RCC>'
    open=
    while read -r name icon ink side; do
        case "$name" in
        '') continue ;;
        '['*)
            [ -z "$open" ] || echo '    </qresource>'
            prefix=${name#[}
            echo "    <qresource prefix=\"${prefix%]}\">"
            open=1
            continue
            ;;
        esac
        case "${ink:--}" in
        -) ink=$colour ;;
        '#'*) ;;
        *) ink=$(named_colour "$ink") ;;
        esac
        fill=
        case "${side:--}" in
        *!) fill=fill side=${side%!} ;;
        *^) fill=top side=${side%^} ;;
        esac
        case "${side:--}" in
        -) width=$size height=$size ;;
        *x*) width=${side%x*} height=${side#*x} ;;
        *) width=$side height=$side ;;
        esac
        case "$icon" in
        ./*) svg="$here/${icon#./}.svg" ;;
        */*) svg="$tabler/$icon.svg" ;;
        *) svg="$tabler/outline/$icon.svg" ;;
        esac
        if [ ! -f "$svg" ]; then
            echo "render-icons.sh: no Tabler icon $icon for $name" >&2
            exit 1
        fi
        mkdir -p "$here/$(dirname "$name")"
        sed "s/currentColor/$ink/g" "$svg" > "$work/icon.svg"
        # A name ending in ".svg" keeps the drawing itself, for pictures drawn at any size.
        case "$name" in
        *.svg)
            cp "$work/icon.svg" "$here/$name"
            echo "        <file alias=\"icons/$name\">icons/$name</file>"
            continue
            ;;
        esac
        if ! QT_QPA_PLATFORM=offscreen "$work/render" "$work/icon.svg" "$here/$name.png" \
            "$width" "$height" "$ink" $fill 2>/dev/null; then
            echo "render-icons.sh: cannot render $icon into $name.png" >&2
            exit 1
        fi
        echo "        <file alias=\"icons/$name.png\">icons/$name.png</file>"
    done
    [ -z "$open" ] || echo '    </qresource>'
    echo '</RCC>'
} > "$work/icons.qrc"
cp "$work/icons.qrc" "$qrc"
