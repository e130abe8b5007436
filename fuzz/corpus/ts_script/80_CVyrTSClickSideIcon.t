CQelTSTrigger
{
    tid = "80";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSClickSideIcon
            {
                sitype = "255";
            }
        }
    }
}
