CQelTSTrigger
{
    tid = "525";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckOutRGN
            {
                fx = "12.5";
            }
        }
    }
}
