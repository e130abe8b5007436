CQelTSTrigger
{
    tid = "521";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSColRgn
            {
                crt = "0";
                cct = "7";
                x = "0";
                z = "0";
                r = "5";
            }
        }
    }
}
