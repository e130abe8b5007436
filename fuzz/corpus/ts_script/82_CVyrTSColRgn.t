CQelTSTrigger
{
    tid = "82";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSColRgn
            {
                cct = "0";
                crt = "-1";
                widx = "-1";
            }
        }
    }
}
